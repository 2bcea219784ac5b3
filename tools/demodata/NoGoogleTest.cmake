cmake_policy(VERSION 3.25)
# cmake -DNM=<nm> -DPROGRAM=<file> -P NoGoogleTest.cmake
# Fails when the program holds a GoogleTest symbol, or no format writer code at all (then the
# check would say nothing).
execute_process(COMMAND "${NM}" -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${PROGRAM}")
endif()
if(NOT symbols MATCHES "SfsArchiveWriter::Build")
  message(FATAL_ERROR "${PROGRAM} holds no format writer code")
endif()
string(REGEX MATCH "[^\n]*[^A-Za-z0-9_\n]testing::[^\n]*" found "${symbols}")
if(found)
  message(FATAL_ERROR "${PROGRAM} holds GoogleTest code: ${found}")
endif()
message(STATUS "${PROGRAM}: format writers, no GoogleTest")
