cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake")
# cmake -DTOOL=<demodata> -DDATA=<data> -DWORK=<scratch> -P ToolErrors.cmake
# Each malformed source or missing input makes the tool exit with 1 and "file:line: message",
# and leaves no target file.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/in")
set(in "${WORK}/in")
set(out "${WORK}/out/file")
file(WRITE "${in}/lf.ini" "[A]\nk=v\n")
file(WRITE "${in}/early.ini" "; comment\r\nk=v\r\n[A]\r\n")
file(WRITE "${in}/junk.ini" "[A]\r\nk=v\r\njunk\r\n")
file(WRITE "${in}/profiles.txt" "demo\nfast good.ini \"/No Such/Speed\" 10\n")
file(WRITE "${in}/good.ini" "[Default Simulation]\r\nSpeed=1.000000\r\n")
file(WRITE "${in}/old.xml" "<?xml version=\"1.0\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>5.9</Version>\n</Settings>\n")
file(WRITE "${in}/good.xml" "<?xml version=\"1.0\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>6.0</Version>\n</Settings>\n")
file(WRITE "${in}/broken.xml" "<?xml version=\"1.0\" ?>\n<Settings>\n<Product>WF</Product\n</Settings>\n")
file(WRITE "${in}/manifest" "\\Qelmo\\gone.ini\t3\t00\n")
file(MAKE_DIRECTORY "${in}/root")
file(WRITE "${in}/short.txt" "station D249 1 1\nsingle 101 20003 1 1\n")
file(WRITE "${in}/early.txt" "# no station yet\nsingle 101 20003 1 1 2\n")
file(WRITE "${in}/quiet.txt" "station D249 1 1\n")
file(WRITE "${in}/named.txt" "station D249 1 1\n# no region given: no road is known\nmessage 5 101 \"A 99\" \"X\" 0 1 2\n")
file(WRITE "${in}/code.txt" "station D249 1 1\nmessage 5 2048 \"A 99\" \"X\" 0 1 2\n")
# A traffic event archive with a malformed line, in a tree of its own with its manifest.
file(WRITE "${in}/events/Events.txt" "101;1;J;1;N;D;1;0;0;-1;0;10;;jam;\n102;1;Q;1;N;D;1;0;0;-1;0;10;;bad category;\n")
file(WRITE "${in}/events/Phrases.txt" "")
file(WRITE "${in}/events/Supplementary.txt" "")
execute_process(COMMAND "${TOOL}" sfs "${in}/events" "${in}/tmctree/Qelmo/tmc/Events_Eng.SFS" RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the event archive was not built")
endif()
file(SIZE "${in}/tmctree/Qelmo/tmc/Events_Eng.SFS" events_size)
file(WRITE "${in}/tmc.manifest" "\\Qelmo\\tmc\\Events_Eng.SFS\t${events_size}\t00\n")
# The demo user's data: a zero speed, an unknown entry, a missing favourite.
set(demo_places "home\tA\tB\t1\nfavourite\tA\tB\t2\nfavourite\tA\tB\t3\nfavourite\tpoi\tfuel\tX\n")
string(APPEND demo_places "recent\tA\tB\t1\nrecent\tA\tB\t2\nrecent\tA\tB\t3\nrecent\tA\tB\t4\nrecent\tA\tB\t5\n")
string(APPEND demo_places "start\tA\tB\ndestination\tC\tD\t5\ntour\tA\tB\t2\ntour\tC\tD\t1\n")
set(demo_profile "speed\t0\t120\nspeed\t1\t100\nspeed\t2\t90\nspeed\t3\t70\nspeed\t4\t60\n")
string(APPEND demo_profile "speed\t5\t50\nturn-acceleration\t0.5\nstand\t10\n")
file(WRITE "${in}/demo-zero.txt" "${demo_places}${demo_profile}speed\t6\t0\n")
file(WRITE "${in}/demo-unknown.txt" "${demo_places}${demo_profile}speed\t6\t20\nparking\tA\tB\n")
string(REPLACE "favourite\tpoi\tfuel\tX\n" "" demo_two "${demo_places}")
file(WRITE "${in}/demo-two.txt" "${demo_two}${demo_profile}speed\t6\t20\n")
file(WRITE "${in}/demo-good.txt" "${demo_places}${demo_profile}speed\t6\t20\n")
execute_process(COMMAND "${TOOL}" demo-source "${in}/demo-good.txt" RESULT_VARIABLE demo_good)
if(NOT demo_good EQUAL 0)
  message(FATAL_ERROR "the well-formed demo source was refused")
endif()

# name | expected message (regular expression) | arguments, separated by commas
set(cases
  "missing source|missing\\.ini:0: cannot be read|ini,${in}/missing.ini,${out}"
  "LF line ends|lf\\.ini:1: line does not end in CR LF|ini,${in}/lf.ini,${out}"
  "key before a section|early\\.ini:2: key before any section|ini,${in}/early.ini,${out}"
  "neither key nor section|junk\\.ini:3: neither|ini,${in}/junk.ini,${out}"
  "profile key the INI file lacks|profiles\\.txt:0: cannot set /No Such/Speed in good\\.ini|ini,${in}/good.ini,${out},${in}/profiles.txt,fast"
  "foreign version|old\\.xml:0: /Settings/Version must be \"6\\.0\"|settings,${in}/old.xml,${out},${in}/profiles.txt,demo"
  "unparsable XML|broken\\.xml:[1-9][0-9]*: |settings,${in}/broken.xml,${out},${in}/profiles.txt,demo"
  "unknown profile|profiles\\.txt:0: no profile \"other\"|settings,${in}/good.xml,${out},${in}/profiles.txt,other"
  "broadcast message missing a field|short\\.txt:2: expected \"single|rds,${in}/short.txt,${out}"
  "broadcast message before a station|early\\.txt:2: a message before any station|rds,${in}/early.txt,${out}"
  "broadcast without a message|quiet\\.txt:0: no message|rds,${in}/quiet.txt,${out}"
  "broadcast naming an unknown road|named\\.txt:3: unknown road|rds,${in}/named.txt,${out}"
  "broadcast region that is not there|missing\\.region:0: cannot be read|rds,${in}/named.txt,${out},${in}/missing.region"
  "broadcast event code out of range|code\\.txt:2: event code \"2048\" not 1-2047|rds,${in}/code.txt,${out}"
  "traffic table with a malformed line|Events_Eng\\.SFS:0: 1 malformed|readback,${in}/tmctree,${in}/tmc.manifest,${in}/profiles.txt,${in}/profiles.txt,demo"
  "demo speed of zero|demo-zero\\.txt:22: speed of road class 6 must be above 0|demo-source,${in}/demo-zero.txt"
  "demo entry unknown|demo-unknown\\.txt:23: unknown entry \"parking\"|demo-source,${in}/demo-unknown.txt"
  "demo favourite missing|demo-two\\.txt:0: expected 3 favourites|demo-source,${in}/demo-two.txt"
  "manifest names a missing file|manifest:0: \\\\Qelmo\\\\gone\\.ini: missing|readback,${in}/root,${in}/manifest,${in}/profiles.txt,${in}/profiles.txt,demo"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  list(GET fields 2 arguments)
  string(REPLACE "," ";" arguments "${arguments}")
  expect_run("${name}" 1 "${expected}" "${TOOL}" ${arguments})
  if(EXISTS "${out}" OR EXISTS "${out}.part")
    expect_run_failed("${name}" "left ${out}")
  endif()
endforeach()
# A broadcast away from data/ names its locations by the region it is given, as the demo
# tree's rds step gives the region of its map row.
file(WRITE "${in}/away/broadcast.txt" "station D249 1 1\nmessage 5 101 \"A 96\" \"Lindenau\" 0 1 2\n")
expect_run("broadcast named by the given region" 0 "^$" "${TOOL}" rds "${in}/away/broadcast.txt" "${WORK}/away.rds"
           "${DATA}/region/demo.region")
if(NOT EXISTS "${WORK}/away.rds")
  expect_run_failed("broadcast named by the given region" "no replay file")
endif()
expect_run_report("${WORK}" "every bad input refused with its file and line")
