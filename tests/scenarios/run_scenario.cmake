# Runs one scenario test: PROGRAM with QAR_SCENARIO=SCENARIO, the words of
# ARGS and the settings of ENV under the offscreen platform, in a fresh
# WORKDIR holding copies of FILES and empty files named EMPTY (lists with "|"
# between their words).  Passes when the exit status is STATUS and, when
# MESSAGE is set, standard error contains MESSAGE; and when the files the
# program left in WORKDIR hold the same bytes for each pair a=b of SAME and
# different ones for each pair of DIFFER.
foreach(var PROGRAM SCENARIO STATUS WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()
foreach(var ARGS FILES EMPTY ENV SAME DIFFER)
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
# The kind's name compares as itself, never as the list of that name.
cmake_policy(SET CMP0054 NEW)
foreach(kind SAME DIFFER)
  foreach(pair ${${kind}})
    string(REPLACE "=" ";" two "${pair}")
    list(GET two 0 a)
    list(GET two 1 b)
    foreach(f ${a} ${b})
      if(NOT EXISTS ${WORKDIR}/${f})
        message(FATAL_ERROR "expected the file ${f} in ${WORKDIR}")
      endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORKDIR}/${a} ${WORKDIR}/${b}
                    RESULT_VARIABLE differs)
    if(kind STREQUAL "SAME" AND differs)
      message(FATAL_ERROR "expected ${a} the same as ${b}, found them different")
    elseif(kind STREQUAL "DIFFER" AND NOT differs)
      message(FATAL_ERROR "expected ${a} to differ from ${b}, found them the same")
    endif()
  endforeach()
endforeach()
