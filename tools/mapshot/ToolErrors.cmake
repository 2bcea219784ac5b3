cmake_policy(VERSION 3.25)
# cmake -DTOOL=<mapshot> -DWORK=<scratch> -P ToolErrors.cmake
# A missing, malformed or out-of-range value and an unknown switch are refused with one line
# naming the switch and its form, then the usage, exit 2, and no picture is written.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(case
    "--scale;abc|bad value \"abc\" for --scale (metres per pixel, above 0)"
    "--scale;0|bad value \"0\" for --scale (metres per pixel, above 0)"
    "--tilt;9x|bad value \"9x\" for --tilt (whole degrees)"
    "--size;640|bad value \"640\" for --size (WxH, 1-4096 each)"
    "--size;0x10|bad value \"0x10\" for --size (WxH, 1-4096 each)"
    "--centre;91,10|bad value \"91,10\" for --centre (LAT,LON in degrees)"
    "--heading;north|bad value \"north\" for --heading (degrees)"
    "--bogus|unknown switch --bogus")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_BACK fields message)
  execute_process(COMMAND "${TOOL}" --root "${WORK}" ${fields} "\\Map\\Demo.map" "${WORK}/out.png"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^mapshot: ([^\n]*)\nusage: mapshot " OR NOT CMAKE_MATCH_1 STREQUAL "${message}")
    message(FATAL_ERROR "${fields}: exit ${rc}, \"${err}\"")
  endif()
endforeach()
execute_process(COMMAND "${TOOL}" --root "${WORK}" "\\Map\\Demo.map" "${WORK}/out.png" --scale
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^mapshot: missing value for --scale \\(metres per pixel, above 0\\)\n")
  message(FATAL_ERROR "missing value: exit ${rc}, \"${err}\"")
endif()
execute_process(COMMAND "${TOOL}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: mapshot ")
  message(FATAL_ERROR "--help: exit ${rc}, \"${out}\"")
endif()
if(EXISTS "${WORK}/out.png")
  message(FATAL_ERROR "a refused run wrote the picture")
endif()
file(REMOVE_RECURSE "${WORK}")
