cmake_policy(VERSION 3.25)
# cmake -DTOOL=<iconpaint> -DWORK=<scratch> -P ToolErrors.cmake
# A bad description stops the tool with exit code 1 and "file:line: message", and leaves
# neither pictures nor stamp; an unknown face only warns.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/bad.txt" "picture a\n canvas 4 4\nend\npicture b\n canvas 2048 4\nend\n")
execute_process(COMMAND "${TOOL}" "${WORK}/bad.txt" "${WORK}/out" --stamp "${WORK}/bad.stamp"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "${WORK}/bad.txt:5: canvas 2048 x 4 is not a whole size from 1 x 1 to 1024 x 1024\n")
  message(FATAL_ERROR "bad description: exit ${rc}, \"${err}\"")
endif()
if(EXISTS "${WORK}/out" OR EXISTS "${WORK}/bad.stamp")
  message(FATAL_ERROR "a failed run left files behind")
endif()
file(WRITE "${WORK}/face.txt" "picture a\n canvas 8 8\n text 0 0 \"x\" face \"No Such Face\"\n text 4 0 \"y\" face \"No Such Face\"\nend\n")
execute_process(COMMAND "${TOOL}" "${WORK}/face.txt" "${WORK}/out" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "${WORK}/face.txt:3: warning: face \"No Such Face\" not found; the fixed-cell font draws it\n")
  message(FATAL_ERROR "unknown face: exit ${rc}, \"${err}\"")
endif()
# Switches: a missing, malformed or out-of-range value is refused, exit 2, nothing written.
foreach(case "--zoom;0|bad value \"0\" for --zoom (1-16)" "--zoom;17|bad value \"17\" for --zoom (1-16)"
             "--zoom;abc|bad value \"abc\" for --zoom (1-16)" "--zoom;2x|bad value \"2x\" for --zoom (1-16)"
             "--zoom|missing value for --zoom (1-16)" "--bogus|unknown switch --bogus")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_BACK fields message)
  execute_process(COMMAND "${TOOL}" "${WORK}/face.txt" --sheet "${WORK}/sheet.png" ${fields}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^iconpaint: ([^\n]*)\nusage: iconpaint " OR NOT CMAKE_MATCH_1 STREQUAL "${message}")
    message(FATAL_ERROR "${fields}: exit ${rc}, \"${err}\"")
  endif()
  if(EXISTS "${WORK}/sheet.png")
    message(FATAL_ERROR "${fields}: a refused run wrote the sheet")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
