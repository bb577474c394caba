# Installing the suite: each program's folder of the build tree is copied whole (the program and all its data) to
# <prefix>/share/quenby-suite/<folder>/, and <prefix>/bin/<program> is a relative symbolic link to the program there.
# The programs read their data from the folder of their own executable, which Qt takes from /proc/self/exe, so
# starting them through the link finds the data beside the real file.
include(GNUInstallDirs)

set(SUITE_NAME quenby-suite)
set(SUITE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${SUITE_NAME})

# Installs the folder of one program built with suite_program(), and links it into the binary path.
function(suite_install_program target)
  get_target_property(folder ${target} SUITE_FOLDER)
  set(destination ${SUITE_DATA_DIR}/${folder})
  install(TARGETS ${target} RUNTIME DESTINATION ${destination})
  # The data are whatever the content targets made in the folder; the program itself comes from install(TARGETS).
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder}/ DESTINATION ${destination}
          USE_SOURCE_PERMISSIONS
          REGEX "/${folder}/${target}$" EXCLUDE)
  file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${destination}/${target})
  install(CODE "include(${CMAKE_SOURCE_DIR}/packaging/LinkProgram.cmake)
suite_link_program(\"${link_target}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\")")
endfunction()

get_property(suite_programs GLOBAL PROPERTY SUITE_PROGRAMS)
foreach(program IN LISTS suite_programs)
  suite_install_program(${program})
endforeach()

add_subdirectory(${CMAKE_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
