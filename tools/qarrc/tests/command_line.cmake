# Checks qarrc's command line: each wrong use fails with status 1 and a
# message; a source that cannot be read fails too.
#   cmake -DQARRC=<qarrc> -DGOOD=<file.rc> -DOUT=<out.cpp> -P command_line.cmake
cmake_minimum_required(VERSION 3.24)
set(cases
  "no arguments|"
  "no output|${GOOD}"
  "no sources|-o;${OUT}"
  "two outputs|-o;${OUT};-o;${OUT};${GOOD}"
  "unknown option|-x;-o;${OUT};${GOOD}"
  "missing source|-o;${OUT};${OUT}.missing.rc")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  set(args "")
  list(LENGTH parts n)
  if(n GREATER 1)
    list(SUBLIST parts 1 -1 args)
  endif()
  execute_process(COMMAND "${QARRC}" ${args} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR err STREQUAL "")
    message(FATAL_ERROR "${name}: status ${status}, stderr '${err}'; 1 and a message expected")
  endif()
endforeach()

# The good source compiles, and the output registers its resources.
execute_process(COMMAND "${QARRC}" -o "${OUT}" "${GOOD}" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "good source: status ${status}: ${err}")
endif()
file(READ "${OUT}" text)
if(NOT text MATCHES "PmResRegister\\(0, kResources")
  message(FATAL_ERROR "the output does not register its resources")
endif()
