# The lesson database fuzz target needs clang's libFuzzer; without clang it is left out, and so is its test.
find_program(VORDA_CLANGXX NAMES clang++ clang++-14)
if(VORDA_CLANGXX)
  include(ExternalProject)
  set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  ExternalProject_Add(characters_fuzz
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VORDA_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DCHARACTERS_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${fuzz_bin}/lesson_database_fuzzer)

  # A few seconds of fuzzing from the fixtures and a small SQLite lesson file; new inputs go to the build tree.
  # Skipped when the fuzz target has not been built.
  set(fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz-corpus)
  set(fuzzer ${fuzz_bin}/lesson_database_fuzzer)
  add_test(NAME characters_lesson_database_fuzz
    COMMAND sh -c "[ -x \"$0\" ] || exit 77; ASAN_OPTIONS=detect_leaks=0 exec \"$0\" \"$@\""
            ${fuzzer} -max_total_time=5 -rss_limit_mb=1024 -timeout=10
            ${fuzz_corpus} ${VORDA_JET_FIXTURES} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds)
  set_tests_properties(characters_lesson_database_fuzz PROPERTIES TIMEOUT 60 LABELS fuzz SKIP_RETURN_CODE 77)
  file(MAKE_DIRECTORY ${fuzz_corpus})
endif()
