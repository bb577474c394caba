# The recording reader's fuzz target needs clang's libFuzzer; without clang it is left out, and so is its test.
find_program(AUDIO_CLANGXX NAMES clang++ clang++-14)
if(AUDIO_CLANGXX)
  include(ExternalProject)
  set(recording_fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  ExternalProject_Add(audio_recording_fuzz
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${recording_fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${AUDIO_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DAUDIO_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${recording_fuzz_bin}/recording_fuzzer)

  # A few seconds of fuzzing from the seeds; new inputs go to the build tree. Skipped when the fuzz target has not
  # been built.
  set(recording_fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/recording-fuzz-corpus)
  file(MAKE_DIRECTORY ${recording_fuzz_corpus})
  add_test(NAME audio_recording_fuzz
    COMMAND sh -c "[ -x \"$0\" ] || exit 77; ASAN_OPTIONS=detect_leaks=0 exec \"$0\" \"$@\""
            ${recording_fuzz_bin}/recording_fuzzer -max_total_time=5 -max_len=16384 -rss_limit_mb=1024 -timeout=10
            ${recording_fuzz_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/seeds)
  set_tests_properties(audio_recording_fuzz PROPERTIES TIMEOUT 60 LABELS fuzz SKIP_RETURN_CODE 77)
endif()
