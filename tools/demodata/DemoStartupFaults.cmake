# The program started headless on damaged copies of a demo tree: each case must end with its
# exit code and name what is wrong on stderr and in its log, never start silently.
# -DPROGRAM=qelmo -DROOT=built demo tree -DWORK=scratch folder
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# damage_<case>(<root>): makes the fault in the copy.
function(damage_gui_missing root)
  file(REMOVE "${root}/Qelmo/WF6ResourcesBinary.res")
endfunction()
function(damage_gui_cut root)
  execute_process(COMMAND truncate -s 5000 "${root}/Qelmo/WF6ResourcesBinary.res")
endfunction()
function(damage_map_cut root)
  execute_process(COMMAND truncate -s 100000 "${root}/Card/Maps/DemoLandTavo.map")
endfunction()
function(damage_voices_missing root)
  file(GLOB voices "${root}/Qelmo/sound/*.sfs")
  file(REMOVE ${voices})
endfunction()

# case | exit code | what stderr and the log must hold (a regular expression)
set(cases
    "gui_missing|1|ERROR: CGUIResourceFileHandler::SetResourceData: Could not open resource file '.Qelmo.WF6ResourcesBinary.res' from disk"
    "gui_cut|1|ERROR: CGUIResourceFileHandler::SetResourceData: Resource file 'WF6ResourcesBinary.res' read error"
    "map_cut|0|ERROR: CApplyStartupSettingsCmd: map archive '.Card.Maps.DemoLandTavo.map' is damaged or cut"
    "voices_missing|0|ERROR: CApplyStartupSettingsCmd: no voice archive in '.Qelmo.sound.'")
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 expected_rc)
  list(GET fields 2 expected)
  set(root "${WORK}/${name}")
  file(COPY "${ROOT}/" DESTINATION "${root}")
  cmake_language(CALL "damage_${name}" "${root}")
  file(WRITE "${WORK}/${name}.txt" "800 snap ${WORK}/${name}.png\n1600 quit\n")
  execute_process(COMMAND "${PROGRAM}" --root "${root}" --display headless --input "${WORK}/${name}.txt"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc STREQUAL expected_rc)
    expect_run_failed("${name}" "exit ${rc}, not ${expected_rc}; said \"${out}${err}\"")
  endif()
  if(NOT err MATCHES "${expected}")
    expect_run_failed("${name}" "stderr without \"${expected}\": \"${err}\"")
  endif()
  set(log "")
  if(EXISTS "${root}/TavoZorvat.log")
    file(READ "${root}/TavoZorvat.log" log)
  endif()
  if(NOT log MATCHES "${expected}")
    expect_run_failed("${name}" "TavoZorvat.log without \"${expected}\": \"${log}\"")
  endif()
endforeach()
expect_run_report("${WORK}" "Every damaged demo tree ended or warned as expected")
