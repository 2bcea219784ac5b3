cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")
# cmake -DTOOL=<demodata> -DDATA=<data folder> -DWORK=<scratch> -P ArchiveReadback.cmake
# The archive rows of the read-back: a tree holding an archive packed by the tool reads back
# (mounted, every entry read to its end), and one holding the compiled demo map (opened by
# the map database); damaged ones fail naming the archive.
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

expect_run("pack" 0 "" "${TOOL}" sfs "${DATA}/ini" "${archive}")
make_manifest()
expect_run("packed archive" 0 "" ${readback})

execute_process(COMMAND truncate -s 200 "${archive}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "truncate failed")
endif()
make_manifest()
expect_run("damaged archive" 1 "Test\\.sfs" ${readback})
# A map archive is opened by the map database; a truncated one is refused naming it.
file(REMOVE_RECURSE "${root}")
set(map "${root}/Card/Maps/DemoLandTavo.map")
expect_run("compile map" 0 "" "${TOOL}" map "${DATA}/region/demo.region" "${map}")
make_manifest()
expect_run("map archive" 0 "" ${readback})
execute_process(COMMAND truncate -s 4096 "${map}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "truncate failed")
endif()
make_manifest()
expect_run("damaged map" 1 "DemoLandTavo\\.map" ${readback})
expect_run_report("${WORK}" "archives and maps read back, damaged ones refused")
