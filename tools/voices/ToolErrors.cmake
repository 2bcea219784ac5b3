cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../demodata/ExpectRun.cmake")
# cmake -DTOOL=<voicesc> -DWORK=<scratch> -P ToolErrors.cmake
# The tool's failures as a build meets them: exit code 1, "file:line: name: message" naming
# the command that failed, and no file at the target.
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/german.txt")
file(WRITE "${source}" "# test\njetzt\tjetzt\njetzt\tnoch einmal\nEOF\t(silence)\n")
file(WRITE "${WORK}/sounds-german.txt" "jetzt\nwenden\n")
expect_run("lint" 1 "german.txt:3: jetzt: a second line for this name"
           "${TOOL}" lint --source "${source}" --sounds "${WORK}/sounds-german.txt" --stamp "${WORK}/lint.stamp")
if(EXISTS "${WORK}/lint.stamp")
  expect_run_failed("lint" "wrote its stamp")
endif()

file(WRITE "${source}" "jetzt\tjetzt\nEOF\t(silence)\n")
set(out "${WORK}/rec/jetzt.ogg")
expect_run("no espeak-ng" 1 "german.txt:1: jetzt: failed with exit status 127: espeak-ng -v de -w "
           "${CMAKE_COMMAND}" -E env PATH=/nonexistent "${TOOL}" record --source "${source}" --name jetzt --voice de
           --out "${out}")
expect_run("no oggenc" 1 "german.txt:2: EOF: failed with exit status 127: oggenc -Q --serial "
           "${CMAKE_COMMAND}" -E env PATH=/nonexistent "${TOOL}" record --source "${source}" --name EOF --voice de
           --out "${WORK}/rec/EOF.ogg")
expect_run("no line" 1 "german.txt:0: wenden: no line for this name"
           "${TOOL}" record --source "${source}" --name wenden --voice de --out "${WORK}/rec/wenden.ogg")
file(GLOB left "${WORK}/rec/*")
if(left)
  expect_run_failed("record" "left ${left}")
endif()
expect_run("pack without recordings" 1 "german.txt:1: jetzt: no recording "
           "${TOOL}" pack --source "${source}" --recordings "${WORK}/rec" --extension ogg --out "${WORK}/german_sound.sfs")
if(EXISTS "${WORK}/german_sound.sfs")
  expect_run_failed("pack" "wrote a partial archive")
endif()
expect_run("unknown switch" 2 "^voicesc: unknown switch --bogus for lint\nusage"
           "${TOOL}" lint --source "${source}" --sounds "${WORK}/sounds-german.txt" --bogus x)
expect_run("missing value" 2 "^voicesc: missing value for --out\nusage"
           "${TOOL}" record --source "${source}" --name wenden --voice de --out)
expect_run("bad extension" 2 "^voicesc: bad value \"mp3\" for --extension \\(ogg\\|wav\\)\nusage"
           "${TOOL}" pack --source "${source}" --recordings "${WORK}/rec" --extension mp3 --out "${WORK}/german_sound.sfs")
expect_run_report("${WORK}" "voicesc failures name the line and the command and leave no file")
