# Runs qarhlp on a malformed help source and checks that the compile fails
# as the source's first line announces: "# expect: LINE: MESSAGE" means
# exit status 1 and "SOURCE:LINE: MESSAGE" on standard error, with no output
# file left behind (not even one from an earlier run).
#   cmake -DQARHLP=<qarhlp> -DSOURCE=<file.txt> -DOUT=<out.hlp> -P expect_error.cmake
cmake_minimum_required(VERSION 3.24)
file(STRINGS "${SOURCE}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^# expect: ([0-9]+): (.+)$")
  message(FATAL_ERROR "${SOURCE}: the first line must be # expect: LINE: MESSAGE")
endif()
set(expected "${SOURCE}:${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
file(WRITE "${OUT}" "an output of an earlier run\n")
execute_process(COMMAND "${QARHLP}" -w 30 -o "${OUT}" "${SOURCE}"
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, 1 expected; stderr:\n${err}")
endif()
string(FIND "${err}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks\n  ${expected}\nit was:\n  ${err}")
endif()
if(EXISTS "${OUT}")
  message(FATAL_ERROR "a failed compile left ${OUT} behind")
endif()
