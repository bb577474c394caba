# End-to-end tests: a Python script (tools/e2e and the programs' tests folders) driving the real programs inside a
# private desktop session that tools/e2e starts for it, an X11 one (Xvfb, a PulseAudio daemon with a null sink, the
# accessibility bus) or, with WAYLAND, a headless Weston with PipeWire. Each is named <program>_<what>_end_to_end
# (suite_ for the whole suite) and carries the labels e2e and its session's.
#   suite_end_to_end(NAME test SCRIPT file.py [WAYLAND] [ARGS ...] [TIMEOUT seconds] [LABELS ...] [ENV VAR=value ...])
function(suite_end_to_end)
  cmake_parse_arguments(E "WAYLAND" "NAME;SCRIPT;TIMEOUT" "ARGS;LABELS;ENV" ${ARGN})
  if(NOT E_NAME MATCHES "_end_to_end$")
    message(FATAL_ERROR "The end-to-end test ${E_NAME} must be named <program>_<what>_end_to_end.")
  endif()
  if(E_WAYLAND)
    set(session ${PROJECT_SOURCE_DIR}/tools/e2e/wayland-session --sound pipewire)
    set(labels e2e wayland pipewire)
  else()
    set(session ${PROJECT_SOURCE_DIR}/tools/e2e/session)
    set(labels e2e pulse)
  endif()
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT 180)
  endif()
  add_test(NAME ${E_NAME} COMMAND ${session} ${Python3_EXECUTABLE} ${E_SCRIPT} ${E_ARGS})
  set_tests_properties(${E_NAME} PROPERTIES TIMEOUT ${E_TIMEOUT} LABELS "${labels};${E_LABELS}"
    ENVIRONMENT "${E_ENV}")
endfunction()
