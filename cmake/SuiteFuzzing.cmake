# Fuzz targets need clang's libFuzzer, so each one is a small CMake project of its own in a folder's fuzz/, built
# with clang beside the main build. Without clang the targets are left out, and so are their tests.
find_program(SUITE_CLANGXX NAMES clang++ clang++-14)

# suite_fuzz(TARGET t FUZZER name TEST test SOURCE_VARIABLE VAR [MAX_LEN bytes] [CORPORA dir ...] [ENV VAR=val ...])
# Builds ${CMAKE_CURRENT_SOURCE_DIR}/fuzz into the executable FUZZER, handing that project the folder's sources as
# -DVAR=<folder>. The test TEST (label fuzz) fuzzes for a few seconds, starting from the folder's fuzz/seeds and
# the CORPORA folders (which must exist); new inputs go to the build tree. The test is skipped when the fuzzer has
# not been built.
function(suite_fuzz)
  cmake_parse_arguments(FUZZ "" "TARGET;FUZZER;TEST;SOURCE_VARIABLE;MAX_LEN" "CORPORA;ENV" ${ARGN})
  if(NOT SUITE_CLANGXX)
    return()
  endif()
  include(ExternalProject)
  set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  ExternalProject_Add(${FUZZ_TARGET}
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${SUITE_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -D${FUZZ_SOURCE_VARIABLE}=${CMAKE_CURRENT_SOURCE_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${fuzz_bin}/${FUZZ_FUZZER})

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${FUZZ_TEST}-corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(limits -max_total_time=5)
  if(FUZZ_MAX_LEN)
    list(APPEND limits -max_len=${FUZZ_MAX_LEN})
  endif()
  add_test(NAME ${FUZZ_TEST}
    COMMAND sh -c "[ -x \"$0\" ] || exit 77; ASAN_OPTIONS=detect_leaks=0 exec \"$0\" \"$@\""
            ${fuzz_bin}/${FUZZ_FUZZER} ${limits} -rss_limit_mb=1024 -timeout=10
            ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds ${FUZZ_CORPORA})
  set_tests_properties(${FUZZ_TEST} PROPERTIES TIMEOUT 60 LABELS fuzz SKIP_RETURN_CODE 77)
  if(FUZZ_ENV)
    set_tests_properties(${FUZZ_TEST} PROPERTIES ENVIRONMENT "${FUZZ_ENV}")
  endif()
endfunction()
