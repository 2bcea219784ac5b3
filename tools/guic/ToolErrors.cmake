cmake_policy(VERSION 3.25)
# cmake -DTOOL=<guic> -DSCHEMAS=<data/gui/schema> -DWORK=<scratch> -P ToolErrors.cmake
# A bad source stops the compiler with exit code 1 and "file:line: message" and leaves no
# file, even of the good sources before it; a good source compiles and dumps back to its
# tagged text.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/good.gui" "<dialog id=\"1\" file=\"good.dlg\" root=\"3\">\n<CGUIImage id=\"3\" image=\"2\"/>\n</dialog>\n")
file(WRITE "${WORK}/bad.gui" "<dialog id=\"2\" file=\"bad.dlg\" root=\"0\">\n<CGUIImage image=\"1704\"/>\n</dialog>\n")
execute_process(COMMAND "${TOOL}" --schemas "${SCHEMAS}" --out "${WORK}/out" "${WORK}/good.gui" "${WORK}/bad.gui"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "${WORK}/bad.gui:2: 'image' 1704 lies outside -47 to 1703\n")
  message(FATAL_ERROR "bad source: exit ${rc}, \"${err}\"")
endif()
if(EXISTS "${WORK}/out")
  message(FATAL_ERROR "a failed run left files behind")
endif()
file(WRITE "${WORK}/broken.gui" "<dialog id=\"2\" file=\"bad.dlg\" root=\"0\">\n<CGUIImage image=\"7\"\n</dialog>\n")
execute_process(COMMAND "${TOOL}" --schemas "${SCHEMAS}" --out "${WORK}/out" "${WORK}/broken.gui"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^${WORK}/broken.gui:[0-9]+: ")
  message(FATAL_ERROR "malformed XML: exit ${rc}, \"${err}\"")
endif()
execute_process(COMMAND "${TOOL}" --schemas "${SCHEMAS}" --out "${WORK}/out" "${WORK}/good.gui" RESULT_VARIABLE rc)
foreach(file good.dlg good.dlg.txt good.dlg.types)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/out/${file}")
    message(FATAL_ERROR "good source: exit ${rc}, no ${file}")
  endif()
endforeach()
execute_process(COMMAND "${TOOL}" --schemas "${SCHEMAS}" --dump "${WORK}/out/good.dlg" RESULT_VARIABLE rc OUTPUT_VARIABLE dump)
file(READ "${WORK}/out/good.dlg.txt" tagged)
if(NOT rc EQUAL 0 OR NOT dump STREQUAL tagged)
  message(FATAL_ERROR "dump: exit ${rc}, \"${dump}\"")
endif()
# Switches: one line naming the bad one, then the usage, exit 2.
foreach(case "--wat|unknown switch --wat" "--schemas|missing value for --schemas"
             "--schemas;${SCHEMAS};--symbols;IMG|bad value \"IMG\" for --symbols (KIND=FILE)")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_BACK fields expected)
  execute_process(COMMAND "${TOOL}" ${fields} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^guic: ([^\n]*)\nusage: guic " OR NOT CMAKE_MATCH_1 STREQUAL "${expected}")
    message(FATAL_ERROR "${fields}: exit ${rc}, \"${err}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
