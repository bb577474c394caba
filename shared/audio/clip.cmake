# The clip player's real engine: libsndfile reads recordings by seeking, SDL2 plays spans of them.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_sources(audio PRIVATE SoundFile.cpp SpanReader.cpp SdlAudioEngine.cpp)
target_link_libraries(audio PRIVATE PkgConfig::SNDFILE PkgConfig::SDL2)

add_library(clip_test_recordings STATIC tests/clip_recordings.cpp)
target_link_libraries(clip_test_recordings PUBLIC PkgConfig::SNDFILE)

suite_test(NAME clip_span_reader_test
  SOURCES tests/clip_span_reader_test.cpp
  LIBS audio clip_test_recordings)
# SDL2's disk driver writes what the engine hands to the device into a file; each test names its own file.
suite_test(NAME sdl_audio_engine_test
  SOURCES tests/sdl_audio_engine_test.cpp
  LIBS audio clip_test_recordings PkgConfig::SDL2
  ENV SDL_AUDIODRIVER=disk)

# End to end: the real kalvo keeps speaking across a sound server that dies and comes back, and one that appears only
# after kalvo started. kalvo is defined in a folder read after this one, so the test is added at the end of the
# top-level folder, when every target is known.
function(clip_add_audio_robustness_test)
  if(TARGET kalvo)
    add_test(NAME audio_robustness_end_to_end
             COMMAND ${PROJECT_SOURCE_DIR}/tools/e2e/session /usr/bin/python3
                     ${PROJECT_SOURCE_DIR}/tools/e2e/audio_robustness.py ${CMAKE_BINARY_DIR})
    set_tests_properties(audio_robustness_end_to_end PROPERTIES TIMEOUT 180 LABELS "e2e;pulse")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL clip_add_audio_robustness_test)

include(${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz.cmake)
