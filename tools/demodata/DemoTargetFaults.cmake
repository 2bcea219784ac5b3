cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")
# cmake -DTOOL=<demodata> -DTREE=<built demo tree> -DDATA=<data folder> -DWORK=<scratch> -P DemoTargetFaults.cmake
# The demo steps on a copy of the built tree with a demo source the map cannot satisfy: an
# address the search does not find fails naming its line, and nothing is written, so no
# setting can point to a missing or partial file; the settings refuse a log that is not there.
file(REMOVE_RECURSE "${WORK}")
set(root "${WORK}/root")
file(COPY "${TREE}/" DESTINATION "${root}")
file(REMOVE_RECURSE "${root}/Qelmo/Settings/Routes" "${root}/Qelmo/Settings/Demo")
file(REMOVE "${root}/Qelmo/Settings/Favorites.storage" "${root}/Qelmo/Settings/Recent.storage")
file(READ "${DATA}/demo/demo.txt" good)
string(REPLACE "recent\tHausen\tSonnenweg\t3" "recent\tHausen\tQuaxenweg\t3" street "${good}")
string(REPLACE "destination\tBirkenfeld\tLärchenring\t5" "destination\tBirkenfeld\tLärchenring\t999" number "${good}")
if(street STREQUAL good OR number STREQUAL good)
  message(FATAL_ERROR "data/demo/demo.txt no longer holds the lines this check changes")
endif()
file(WRITE "${WORK}/street.txt" "${street}")
file(WRITE "${WORK}/number.txt" "${number}")
# The line of the changed street: one more than the line ends before it.
string(FIND "${street}" "recent\tHausen\tQuaxenweg" at)
string(SUBSTRING "${street}" 0 ${at} before)
string(REGEX REPLACE "[^\n]" "" ends "${before}")
string(LENGTH "${ends}" street_line)
math(EXPR street_line "${street_line} + 1")

expect_run("unknown street" 1 "street\\.txt:${street_line}: the address search does not find the street"
           "${TOOL}" targets "${WORK}/street.txt" "${root}" "${WORK}/values.txt")
if(EXISTS "${WORK}/values.txt" OR EXISTS "${root}/Qelmo/Settings/Favorites.storage" OR EXISTS "${root}/Qelmo/Settings/Routes")
  expect_run_failed("unknown street" "a file was written")
endif()
expect_run("unknown house number" 1 "number\\.txt:[0-9]+: the address search does not find the house number"
           "${TOOL}" gps "${WORK}/number.txt" "${root}/Qelmo/Settings/Demo/Drive1.nmea" "${root}" "${DATA}/settings")
if(EXISTS "${root}/Qelmo/Settings/Demo/Drive1.nmea")
  expect_run_failed("unknown house number" "the drive log was written")
endif()
# Values that name a log the tree does not hold.
file(WRITE "${WORK}/missing.txt" "ApplicationSettings.xml\t/Settings/DemoMode/Map@name='DemoLandTavo'/GPSLogFile\tDrive1.nmea\n")
file(REMOVE "${WORK}/out/ApplicationSettings.xml")
expect_run("log not there" 1 "missing\\.txt:0: .*GPSLogFile names a missing log"
           "${TOOL}" settings "${DATA}/settings/ApplicationSettings.xml" "${WORK}/out/ApplicationSettings.xml"
           "${DATA}/settings/profiles.txt" demo "${WORK}/missing.txt")
if(EXISTS "${WORK}/out/ApplicationSettings.xml")
  expect_run_failed("log not there" "the settings were written")
endif()
expect_run_report("${WORK}" "the demo steps refuse what the map cannot satisfy")
