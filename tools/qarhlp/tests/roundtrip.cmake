# Compiles a help source with a line width of 30, decompiles the result and
# compares it with the expected text (the topics as the viewer shows them).
#   cmake -DQARHLP=<qarhlp> -DSOURCE=<src> -DEXPECTED=<file> -DOUT=<out.hlp> -P roundtrip.cmake
cmake_minimum_required(VERSION 3.24)
execute_process(COMMAND "${QARHLP}" -w 30 -o "${OUT}" "${SOURCE}" RESULT_VARIABLE status
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "compiling failed (${status}):\n${err}")
endif()
execute_process(COMMAND "${QARHLP}" -d "${OUT}" RESULT_VARIABLE status OUTPUT_VARIABLE text
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "decompiling failed (${status}):\n${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT text STREQUAL expected)
  message(FATAL_ERROR "decompiled:\n${text}\nexpected:\n${expected}")
endif()
