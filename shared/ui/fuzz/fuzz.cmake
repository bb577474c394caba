# The animated cursor reader's fuzz target needs clang's libFuzzer; without clang it is left out, and so is its test.
find_program(UI_CLANGXX NAMES clang++ clang++-14)
if(UI_CLANGXX)
  include(ExternalProject)
  set(ani_fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  ExternalProject_Add(ui_ani_fuzz
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${ani_fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${UI_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DUI_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${ani_fuzz_bin}/ani_cursor_fuzzer)

  # A few seconds of fuzzing, starting from the seeds and the default cursors of the build; new inputs go to the
  # build tree. Skipped when the fuzz target has not been built.
  set(ani_fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/ani-fuzz-corpus)
  set(ani_default_cursors ${CMAKE_BINARY_DIR}/vorda/tu)
  file(MAKE_DIRECTORY ${ani_fuzz_corpus} ${ani_default_cursors})
  add_test(NAME ani_cursor_fuzz
    COMMAND sh -c "[ -x \"$0\" ] || exit 77; ASAN_OPTIONS=detect_leaks=0 exec \"$0\" \"$@\""
            ${ani_fuzz_bin}/ani_cursor_fuzzer -max_total_time=5 -max_len=65536 -rss_limit_mb=1024 -timeout=10
            ${ani_fuzz_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds ${ani_default_cursors})
  set_tests_properties(ani_cursor_fuzz PROPERTIES TIMEOUT 60 LABELS fuzz SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
