cmake_policy(VERSION 3.25)
# cmake -DTOOL=<guidancec> -DDATA=<data/guidance> -DWORK=<scratch> -P ToolErrors.cmake
# A spoiled source stops the builder with exit code 1 and "file:line: message" and leaves no
# archive; the sources as they are build every archive and the sound lists.
include("${CMAKE_CURRENT_LIST_DIR}/../demodata/ExpectRun.cmake")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${DATA}/" DESTINATION "${WORK}/src")
file(READ "${WORK}/src/decisions.txt" decisions)
string(REPLACE "TurnLeft+Left" "TurnLeftt" decisions "${decisions}")
file(WRITE "${WORK}/src/decisions.txt" "${decisions}")
expect_run(unknown_result 1 "^decisions\\.txt:[0-9]+: decision result 'TurnLeftt' is no phrase key\n"
           "${TOOL}" --sources "${WORK}/src" --out "${WORK}/out" --sounds "${WORK}/sounds")
if(EXISTS "${WORK}/out" OR EXISTS "${WORK}/sounds")
  expect_run_failed(unknown_result "a failed run left files behind")
endif()
file(WRITE "${WORK}/src/phrases/english.txt.orig" "")
expect_run(unknown_language 1 "phrases/english\\.txt\\.orig:0: unknown language file name"
           "${TOOL}" --sources "${WORK}/src" --out "${WORK}/out")
expect_run(usage 2 "usage" "${TOOL}" --sources "${DATA}")
expect_run(unknown_switch 2 "^guidancec: unknown switch --bogus\nusage" "${TOOL}" --bogus "${DATA}")
expect_run(missing_value 2 "^guidancec: missing value for --out \\(DIR\\)\nusage" "${TOOL}" --sources "${DATA}" --out)
expect_run(good 0 "^$" "${TOOL}" --sources "${DATA}" --out "${WORK}/out" --sounds "${WORK}/sounds")
foreach(file out/Ziduvav.SFS out/Ziduvav_FSE.SFS out/Ziduvav_FOOT.SFS out/encode.properties
             sounds/sounds-english.txt sounds/sounds-german.txt)
  if(NOT EXISTS "${WORK}/${file}")
    expect_run_failed(good "no ${file}")
  endif()
endforeach()
expect_run_report("${WORK}" "guidancec: bad sources fail with their place, good ones build")
