# One test executable per unit, registered with CTest.
#   suite_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2] [ENV VAR=value ...])
# Every test runs on Qt's offscreen platform unless it sets its own QT_QPA_PLATFORM.
find_package(GTest REQUIRED)
include(GoogleTest)

function(suite_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock suite_test_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ${T_ENV})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()

# The tests of one tests folder: tests/<unit>_test.cpp of the calling folder becomes the test <prefix>_<unit>_tests.
#   suite_tests(PREFIX vorda UNITS module1 picking LIBS vorda_core ...)
# A test that needs more (its own environment, labels, a longer time) gets it with set_property(TEST ...) after.
function(suite_tests)
  cmake_parse_arguments(T "" "PREFIX" "UNITS;LIBS" ${ARGN})
  foreach(unit IN LISTS T_UNITS)
    suite_test(NAME ${T_PREFIX}_${unit}_tests SOURCES tests/${unit}_test.cpp LIBS ${T_LIBS})
  endforeach()
endfunction()
