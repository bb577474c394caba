# The recording reader's fuzz target.
suite_fuzz(TARGET audio_recording_fuzz FUZZER recording_fuzzer TEST audio_recording_fuzz
  SOURCE_VARIABLE AUDIO_DIR
  MAX_LEN 16384)
