# Runs qardraw with arguments: PROGRAM with QAR_SCENARIO=SCENARIO and the
# words of ARGS under the offscreen platform, in a fresh WORKDIR holding the
# (empty) files of FILES.  Passes when the exit status is STATUS.
foreach(var PROGRAM SCENARIO STATUS WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_qardraw.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
foreach(f ${FILES})
  file(WRITE ${WORKDIR}/${f} "")
endforeach()
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QAR_CUPS=0 QAR_SCENARIO=${SCENARIO}
          ${PROGRAM} ${args}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 300)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, found ${status}")
endif()
