# Runs one scenario test: PROGRAM with QAR_SCENARIO=SCENARIO, the words of
# ARGS and the settings of ENV under the offscreen platform, in a fresh
# WORKDIR holding copies of FILES and empty files named EMPTY (lists with "|"
# between their words).  Passes when the exit status is STATUS and, when
# MESSAGE is set, standard error contains MESSAGE.
foreach(var PROGRAM SCENARIO STATUS WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()
foreach(var ARGS FILES EMPTY ENV)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
foreach(f ${FILES})
  file(COPY ${f} DESTINATION ${WORKDIR})
endforeach()
foreach(f ${EMPTY})
  file(WRITE ${WORKDIR}/${f} "")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ENV} QAR_SCENARIO=${SCENARIO}
          ${PROGRAM} ${ARGS}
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
