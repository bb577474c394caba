# A minute of a child's random keys and clicks on one program, under Xvfb with a private sound server, checked from
# outside through the accessibility bus and the sound server while it runs (tools/e2e/soak.py). The seed is fixed: a
# failure names the seed and the event after which it showed, and `soak.py --seed <seed> --events <event>` sends the
# same events again. `./dev soak [minutes]` runs long soaks with fresh seeds.
#   suite_soak(NAME test PROGRAM kalvo|vorda|Pimbra TARGET target [ENV VAR=value ...])
set(SUITE_SOAK_SEED 16)

function(suite_soak)
  cmake_parse_arguments(S "" "NAME;PROGRAM;TARGET" "ENV" ${ARGN})
  add_test(NAME ${S_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/e2e/session ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/e2e/soak.py
            ${S_PROGRAM} $<TARGET_FILE:${S_TARGET}> --seed ${SUITE_SOAK_SEED} --minutes 1)
  set_tests_properties(${S_NAME} PROPERTIES TIMEOUT 300 LABELS "e2e;pulse;soak" ENVIRONMENT "${S_ENV}")
endfunction()
