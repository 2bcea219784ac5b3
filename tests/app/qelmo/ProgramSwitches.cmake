cmake_policy(VERSION 3.25)
# cmake -DPROGRAM=<qelmo> -DOPTIONS=<platform/host/HostOptions.cpp> -DWORK=<scratch> -P ProgramSwitches.cmake
# The program's own switches as a user meets them: --help lists every host switch with its
# environment variable, exit 0; no device root and an unknown switch say so, exit 2, and
# neither starts the program (nothing is written).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Without a root in the environment either; a display would only slow the refusals down.
unset(ENV{QELMO_ROOT})
unset(ENV{DISPLAY})

execute_process(COMMAND "${PROGRAM}" --help WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help: exit ${rc}, stderr \"${err}\"")
endif()
file(STRINGS "${OPTIONS}" rows REGEX "{\"--[a-z-]+\", \"QELMO_[A-Z_]+\"")
if(NOT rows)
  message(FATAL_ERROR "no switch table in ${OPTIONS}")
endif()
foreach(row IN LISTS rows)
  string(REGEX MATCH "{\"(--[a-z-]+)\", \"(QELMO_[A-Z_]+)\"" ignored "${row}")
  set(name "${CMAKE_MATCH_1}")
  set(variable "${CMAKE_MATCH_2}")
  string(REGEX MATCH "\n  ${name} [^\n]*\\(${variable}\\)\n      [^\n]+" line "${out}")
  if(line STREQUAL "")
    message(FATAL_ERROR "--help does not list ${name} with ${variable} and its meaning:\n${out}")
  endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err STREQUAL "ERROR: no device root: give --root FOLDER (the demo tree: build/release/demo-root)\n")
  message(FATAL_ERROR "no root: exit ${rc}, stderr \"${err}\"")
endif()

execute_process(COMMAND "${PROGRAM}" --root "${WORK}" --bogus WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err STREQUAL "ERROR: unknown switch --bogus\nqelmo --help lists the switches\n")
  message(FATAL_ERROR "--bogus: exit ${rc}, stderr \"${err}\"")
endif()
file(GLOB left "${WORK}/*")
if(left)
  message(FATAL_ERROR "a refused start wrote ${left}")
endif()
file(REMOVE_RECURSE "${WORK}")
