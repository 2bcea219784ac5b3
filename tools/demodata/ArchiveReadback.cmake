cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")
# cmake -DTOOL=<demodata> -DGUIC=<guic> -DDATA=<data folder> -DPICTURES=<painted icons> -DWORK=<scratch> -P ArchiveReadback.cmake
# The archive rows of the read-back: a tree holding an archive packed by the tool reads back
# (mounted, every entry read to its end), one holding the compiled demo map (opened by the
# map database) and one holding the GUI resource container (opened by the framework's
# handler); damaged ones fail naming the archive, and so do sound archives holding no sounds.
file(REMOVE_RECURSE "${WORK}")
set(root "${WORK}/root")
set(archive "${root}/Qelmo/ConfigFiles/Test.sfs")
function(make_manifest)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" "-DOUT=${root}.manifest"
                          -P "${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "manifest of ${root} failed")
  endif()
endfunction()
set(readback "${TOOL}" readback "${root}" "${root}.manifest" "${DATA}/settings/keys.txt"
             "${DATA}/settings/profiles.txt" demo)

# check_archive(<name> <file> <expected stderr of the damaged one> <command that makes it...>):
# made, read back, cut short, refused.
function(check_archive name file damaged)
  file(REMOVE_RECURSE "${root}")
  expect_run("make ${name}" 0 "" ${ARGN})
  make_manifest()
  expect_run("${name}" 0 "" ${readback})
  execute_process(COMMAND truncate -s 200 "${file}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "truncate failed")
  endif()
  make_manifest()
  expect_run("damaged ${name}" 1 "${damaged}" ${readback})
endfunction()

check_archive("packed archive" "${archive}" "Test\\.sfs" "${TOOL}" sfs "${DATA}/ini" "${archive}")
# A map archive is opened by the map database.
set(map "${root}/Card/Maps/DemoLandTavo.map")
check_archive("map archive" "${map}" "DemoLandTavo\\.map" "${TOOL}" map "${DATA}/region/demo.region" "${map}")
# The GUI resource container is opened by the framework's container handler.
set(gui "${DATA}/gui")
check_archive("resource container" "${root}/Qelmo/WF6ResourcesBinary.res" "WF6ResourcesBinary\\.res" "${GUIC}"
              --schemas "${gui}/schema" --styles "${gui}/styles.gui" --ids "${gui}/ids.txt" --resources "${gui}"
              --pictures "${PICTURES}" --out "${root}/Qelmo")
# A voice's sound archive holds sounds of its kind (the demo tree reads back the real ones).
foreach(kind "sound|a.ogg|does not begin an Ogg Vorbis stream" "waves|a.wav|is no wave sound the output plays"
             "sound|a.wav|not a \"\\.ogg\" sound")
  string(REPLACE "|" ";" fields "${kind}")
  list(GET fields 0 suffix)
  list(GET fields 1 entry)
  list(GET fields 2 fault)
  file(REMOVE_RECURSE "${root}" "${WORK}/sounds")
  file(WRITE "${WORK}/sounds/${entry}" "OggS and then no Vorbis header")
  set(sounds "${root}/Qelmo/sound/english_${suffix}.sfs")
  expect_run("make english_${suffix}.sfs" 0 "" "${TOOL}" sfs "${WORK}/sounds" "${sounds}")
  make_manifest()
  expect_run("english_${suffix}.sfs with ${entry}" 1 "english_${suffix}\\.sfs.*entry ${entry}: ${fault}" ${readback})
endforeach()
expect_run_report("${WORK}" "archives and maps read back, damaged ones refused")
