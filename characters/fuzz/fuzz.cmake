# The lesson database reader's fuzz target, started from the Jet fixtures and a small SQLite lesson file.
suite_fuzz(TARGET vorda_fuzz FUZZER lesson_database_fuzzer TEST vorda_lesson_database_fuzz
  SOURCE_VARIABLE CHARACTERS_DIR
  CORPORA ${VORDA_JET_FIXTURES})
