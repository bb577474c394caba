# The progress store's fuzz target: any bytes where the store should be are opened, read and recorded into.
suite_fuzz(TARGET progress_fuzz FUZZER progress_store_fuzzer TEST progress_store_fuzz
  SOURCE_VARIABLE PROGRESS_DIR
  MAX_LEN 131072)
