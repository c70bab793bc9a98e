# Runs the game on one automation script and checks its exit status and output.
# -DGAME=... -DSCRIPT=... -DWORK=... -DEXPECT_STATUS=0|1 -DEXPECT_OUTPUT=<regex> [-DARGS=<more options>]
# [-DNEXT_SCRIPT=... -DNEXT_OUTPUT=<regex>]: then the game again on the same data folder, which
# must pass, as a player's next session would.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --script ${SCRIPT} ${ARGS}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${EXPECT_OUTPUT}")
endif()
if(DEFINED NEXT_SCRIPT)
  execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --script ${NEXT_SCRIPT} ${ARGS}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the next run's exit status is ${status}, expected 0")
  endif()
  if(DEFINED NEXT_OUTPUT AND NOT "${out}${err}" MATCHES "${NEXT_OUTPUT}")
    message(FATAL_ERROR "the next run's output does not match: ${NEXT_OUTPUT}")
  endif()
endif()
