# The program started headless on a copy of a demo tree (the program writes its log and
# settings into the root, and the built tree must stay as its manifest says): it must run
# its start-up, draw a frame and quit with 0, and its log must hold no error of the
# resource set. Errors of classes still to come ("UpperClasses: no creator ...") are not the
# resource set's and are let through.
# -DPROGRAM=qelmo -DROOT=built demo tree -DWORK=scratch folder
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ROOT}/" DESTINATION "${WORK}/root")
file(WRITE "${WORK}/script.txt" "800 snap ${WORK}/first.png\n1600 quit\n")
execute_process(COMMAND "${PROGRAM}" --root "${WORK}/root" --display headless --input "${WORK}/script.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  expect_run_failed("start-up" "exit ${rc}, said \"${out}${err}\"")
endif()
if(NOT EXISTS "${WORK}/first.png")
  expect_run_failed("frame" "no frame written at 800 ms")
endif()
set(log "${WORK}/root/TavoZorvat.log")
if(NOT EXISTS "${log}")
  expect_run_failed("log" "no TavoZorvat.log in the root")
else()
  file(STRINGS "${log}" errors REGEX "^ERROR: ")
  list(FILTER errors EXCLUDE REGEX "^ERROR: UpperClasses: no creator for ")
  if(errors)
    string(REPLACE ";" "\n" errors "${errors}")
    expect_run_failed("log" "errors in TavoZorvat.log:\n${errors}")
  endif()
endif()
expect_run_report("${WORK}" "The program started on the demo tree, drew a frame and quit")
