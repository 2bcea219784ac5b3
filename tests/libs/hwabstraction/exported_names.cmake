# The hardware library exports its own API only: no function at global namespace scope
# (a program function of the same name would replace it) and nothing of its internal
# namespace. Run as: cmake -DNM=<nm> -DLIB=<libHW_ZORVAT.so> -P exported_names.cmake
execute_process(COMMAND "${NM}" -D --defined-only "${LIB}" OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(bad "")
foreach(line IN LISTS lines)
  # Global functions mangle as _Z<length><name>; the internal namespace as 13hwabstraction.
  if(line MATCHES " T (_Z[0-9][^ ]*)$")
    list(APPEND bad "${CMAKE_MATCH_1}")
  elseif(line MATCHES " [A-Za-z] ([^ ]*13hwabstraction[^ ]*)$")
    list(APPEND bad "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "exported beyond the library's API:\n  ${text}")
endif()
