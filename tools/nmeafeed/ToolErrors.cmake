cmake_policy(VERSION 3.25)
# cmake -DTOOL=<nmeafeed> -DWORK=<scratch> -P ToolErrors.cmake
# --help prints the usage, exit 0; a bad interval or an extra argument is refused with one
# line naming it and the usage, exit 2, before any terminal is opened.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/track.nmea" "$GPGGA,120000,5230.0,N,01324.0,E,1,08,0.9,40.0,M,,,,*4B\n")
execute_process(COMMAND "${TOOL}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: nmeafeed LOG \\[INTERVAL_MS\\]\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help: exit ${rc}, \"${out}\" \"${err}\"")
endif()
set(cases "abc|bad interval \"abc\" (0-3600000 ms)" "-5|bad interval \"-5\" (0-3600000 ms)"
          "10x|bad interval \"10x\" (0-3600000 ms)" "3600001|bad interval \"3600001\" (0-3600000 ms)"
          "|bad interval \"\" (0-3600000 ms)")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 interval)
  list(GET fields 1 message)
  execute_process(COMMAND "${TOOL}" "${WORK}/track.nmea" "${interval}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^nmeafeed: ([^\n]*)\nusage: nmeafeed ")
    message(FATAL_ERROR "interval \"${interval}\": exit ${rc}, \"${out}\" \"${err}\"")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL "${message}")
    message(FATAL_ERROR "interval \"${interval}\": \"${CMAKE_MATCH_1}\", not \"${message}\"")
  endif()
endforeach()
foreach(args "${WORK}/track.nmea;100;extra" "--fast;${WORK}/track.nmea" "")
  execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "usage: nmeafeed ")
    message(FATAL_ERROR "arguments \"${args}\": exit ${rc}, \"${out}\" \"${err}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
