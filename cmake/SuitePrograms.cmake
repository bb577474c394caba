# Each program lives with its data in its own folder of the build tree (build/kalvo, build/vorda, build/pimbra).
#   suite_program(TARGET kalvo FOLDER kalvo SOURCES main.cpp LIBS ...)
# Every program is remembered in the global property SUITE_PROGRAMS, with its folder in the target property
# SUITE_FOLDER, so that installing and packaging can take each folder whole. A HELPER is a program that another
# one of its folder starts itself and finds beside it (no menu entry, no data of its own): it is remembered in
# SUITE_HELPERS and installed beside its program.
function(suite_program)
  cmake_parse_arguments(P "HELPER" "TARGET;FOLDER" "SOURCES;LIBS" ${ARGN})
  add_executable(${P_TARGET} ${P_SOURCES})
  target_link_libraries(${P_TARGET} PRIVATE ${P_LIBS})
  set_target_properties(${P_TARGET} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${P_FOLDER}
    SUITE_FOLDER ${P_FOLDER})
  if(P_HELPER)
    set_property(GLOBAL APPEND PROPERTY SUITE_HELPERS ${P_TARGET})
  else()
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${P_TARGET})
  endif()
endfunction()

