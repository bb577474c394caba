# The animated cursor reader's fuzz target, started also from the default cursors of the build.
set(ani_default_cursors ${CMAKE_BINARY_DIR}/vorda/tu)
file(MAKE_DIRECTORY ${ani_default_cursors})
suite_fuzz(TARGET ui_ani_fuzz FUZZER ani_cursor_fuzzer TEST ani_cursor_fuzz
  SOURCE_VARIABLE UI_DIR
  MAX_LEN 65536
  CORPORA ${ani_default_cursors}
  ENV QT_QPA_PLATFORM=offscreen)
