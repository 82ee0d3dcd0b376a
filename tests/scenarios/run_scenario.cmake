# Runs one scenario test: PROGRAM with QAR_SCENARIO=SCENARIO under the
# offscreen platform, in a fresh WORKDIR.  Passes when the exit status is
# STATUS and, when MESSAGE is set, standard error contains MESSAGE.
foreach(var PROGRAM SCENARIO STATUS WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QAR_SCENARIO=${SCENARIO} ${PROGRAM}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 600)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, found ${status}")
endif()
if(DEFINED MESSAGE)
  string(FIND "${err}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected on standard error:\n${MESSAGE}")
  endif()
endif()
