cmake_policy(VERSION 3.25)
# cmake -DTOOL=<regiongen> -DWORK=<scratch> -P ToolErrors.cmake
# A bad --scale, an unknown switch or an extra argument is refused with one line naming it,
# then the usage, exit 2, and nothing is written.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(outputs "${WORK}/out.osm" "${WORK}/out.manifest")
foreach(case "--scale;abc|bad value \"abc\" for --scale (1-64)" "--scale;0|bad value \"0\" for --scale (1-64)"
             "--scale;65|bad value \"65\" for --scale (1-64)" "--scale;2x|bad value \"2x\" for --scale (1-64)"
             "--scale|missing value for --scale (1-64)" "--bogus|unknown switch --bogus"
             "extra|one description and two outputs at most")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_BACK fields expected)
  execute_process(COMMAND "${TOOL}" "${WORK}/none.region" ${outputs} ${fields} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^regiongen: ([^\n]*)\nusage: regiongen " OR NOT CMAKE_MATCH_1 STREQUAL "${expected}")
    message(FATAL_ERROR "${fields}: exit ${rc}, \"${err}\"")
  endif()
endforeach()
file(GLOB left "${WORK}/*")
if(left)
  message(FATAL_ERROR "a refused run wrote ${left}")
endif()
file(REMOVE_RECURSE "${WORK}")
