# The mixer volume classes, their ALSA and SDL2 backends, the in-memory doubles and their tests.
pkg_check_modules(MIXER_ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(MIXER_SDL2 REQUIRED IMPORTED_TARGET sdl2)

target_sources(audio PRIVATE cVolume.cpp clsVolume.cpp AlsaMixer.cpp SdlWaveInput.cpp)
target_link_libraries(audio PUBLIC PkgConfig::MIXER_ALSA PkgConfig::MIXER_SDL2)
target_sources(audio_doubles PRIVATE MemoryMixer.cpp MemoryWaveInput.cpp)

suite_test(NAME volume_cvolume_tests SOURCES tests/volume_cvolume_test.cpp LIBS audio audio_doubles)
suite_test(NAME volume_clsvolume_tests SOURCES tests/volume_clsvolume_test.cpp LIBS audio audio_doubles)
# Capture through SDL's disk driver, reading a prepared file as fast as it can.
suite_test(NAME mixer_sdl_wave_input_tests SOURCES tests/mixer_sdl_wave_input_test.cpp LIBS audio
  ENV SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=0 TIMEOUT 60)
# ALSA through the pulse plugin, against a private sound server that the test starts, restarts and stops: a
# PulseAudio daemon, and PipeWire with its PulseAudio service.
suite_test(NAME mixer_alsa_tests SOURCES tests/mixer_alsa_test.cpp LIBS audio LABELS pulse TIMEOUT 90
  ENV SOUND_TEST_DAEMON=${PROJECT_SOURCE_DIR}/tools/pulse-test-daemon)
add_test(NAME mixer_alsa_pipewire_tests COMMAND mixer_alsa_tests)
set_tests_properties(mixer_alsa_pipewire_tests PROPERTIES TIMEOUT 90 LABELS pipewire
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;SOUND_TEST_DAEMON=${PROJECT_SOURCE_DIR}/tools/pipewire-test-daemon")
