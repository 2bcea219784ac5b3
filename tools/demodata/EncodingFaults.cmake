cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")
# cmake -DTOOL=<demodata> -DWORK=<scratch> -P EncodingFaults.cmake
# The encoding check fails for a NUL byte and for text that is not UTF-8, unless the list
# names the file (a NUL byte fails even then), and for a listed file that is not there.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(WRITE "${WORK}/data/good.txt" "Straße\n")
function(write_bytes name octal)
  execute_process(COMMAND printf "${octal}" OUTPUT_FILE "${WORK}/data/${name}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "printf failed")
  endif()
endfunction()
# name | bytes (printf) | list | expected exit | expected message
set(cases
  "clean||data/good.txt UTF-8|0|"
  "NUL byte|a\\n\\000b|data/good.txt UTF-8|1|data/x\\.txt:2: NUL byte"
  "Windows-1252 unlisted|caf\\351\\n|data/good.txt UTF-8|1|data/x\\.txt:1: not UTF-8 \\(byte 0xE9\\)"
  "Windows-1252 listed|caf\\351\\n|data/x.txt Windows-1252|0|"
  "NUL byte listed|caf\\351\\000\\n|data/x.txt Windows-1252|1|data/x\\.txt:1: NUL byte"
  "overlong form|\\300\\257\\n|data/good.txt UTF-8|1|not UTF-8"
  "listed file missing||data/none.txt Windows-1252|1|list\\.txt:2: data/none\\.txt does not exist"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 bytes)
  list(GET fields 2 listed)
  list(GET fields 3 expected_rc)
  list(GET fields 4 expected)
  file(REMOVE "${WORK}/data/x.txt")
  if(NOT bytes STREQUAL "")
    write_bytes(x.txt "${bytes}")
  endif()
  file(WRITE "${WORK}/list.txt" "# path encoding\n${listed}\n")
  expect_run("${name}" ${expected_rc} "${expected}" "${TOOL}" encodings "${WORK}" "${WORK}/list.txt" data)
endforeach()
expect_run_report("${WORK}" "encoding faults found")
