# The jigsaw game reader's fuzz target, started from a small game.
suite_fuzz(TARGET pimbra_jigsaw_fuzz FUZZER jigsaw_game_fuzzer TEST jigsaw_game_fuzz
  SOURCE_VARIABLE CORE_DIR
  MAX_LEN 16384)
