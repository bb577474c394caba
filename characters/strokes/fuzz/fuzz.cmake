# The stroke table reader's fuzz target, started from small tables and records in fuzz/seeds.
suite_fuzz(TARGET vorda_strokes_fuzz FUZZER stroke_table_fuzzer TEST vorda_strokes_table_fuzz
  SOURCE_VARIABLE STROKES_DIR MAX_LEN 4096)
