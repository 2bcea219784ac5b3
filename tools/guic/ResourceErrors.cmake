cmake_policy(VERSION 3.25)
# cmake -DTOOL=<guic> -DGUI=<data/gui> -DWORK=<scratch> -P ResourceErrors.cmake
# A bad resource source stops the build with exit code 1 and "file:line: message" and
# leaves no container; the sources as they are build one.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${GUI}/" DESTINATION "${WORK}/src" PATTERN "icons" EXCLUDE)
set(args --schemas "${GUI}/schema" --styles "${GUI}/styles.gui" --ids "${GUI}/ids.txt" --resources "${WORK}/src"
    --out "${WORK}/out")
execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/out/WF6ResourcesBinary.res")
  message(FATAL_ERROR "good sources: exit ${rc}, \"${err}\"")
endif()
file(REMOVE_RECURSE "${WORK}/out")
file(APPEND "${WORK}/src/dialogs.txt" "12 placeholder 40000\n")
execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^${WORK}/src/dialogs.txt:[0-9]+: dialog ID 12 given twice\n$")
  message(FATAL_ERROR "bad source: exit ${rc}, \"${err}\"")
endif()
if(EXISTS "${WORK}/out")
  message(FATAL_ERROR "a failed build left files behind")
endif()
file(REMOVE_RECURSE "${WORK}")
