cmake_policy(VERSION 3.25)
# cmake -DWORK=<scratch> -P StampCheck.cmake
# The stamps of the voice lines: all written at first, none when nothing changed, and only
# the edited line's after an edit (so only that name is recorded again).
include("${CMAKE_CURRENT_LIST_DIR}/VoiceSteps.cmake")
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/test.txt")

function(expect_changed content espeak expected)
  file(WRITE "${source}" "${content}")
  voice_write_stamps("${source}" "${espeak}" "${WORK}/lines" names changed)
  if(NOT changed STREQUAL expected)
    message(FATAL_ERROR "after \"${content}\" (${espeak}): stamps written \"${changed}\", expected \"${expected}\"")
  endif()
endfunction()

expect_changed("# voice\nturn_left\tturn left\nturn_right\tturn right\nBad name\tx\n" en-gb "turn_left;turn_right")
expect_changed("# voice\nturn_left\tturn left\nturn_right\tturn right\nBad name\tx\n" en-gb "")
expect_changed("turn_right\tturn right\nturn_left\tturn left\n" en-gb "")
expect_changed("turn_right\tturn right\nturn_left\tturn left now\n" en-gb "turn_left")
expect_changed("turn_right\tturn right\nturn_left\tturn left now\n" de "turn_right;turn_left")
file(REMOVE_RECURSE "${WORK}")
