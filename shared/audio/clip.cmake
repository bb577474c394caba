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
