# CTest fixture: the real OpenStreetMap extracts that Debian packages ship, fetched once into
# DIR (cached) and unpacked there. Nothing of them is committed.
#   cmake -DDIR=<build>/extracts [-DEXTRA=1] -P FetchExtracts.cmake
# On failure the reason goes to DIR/unavailable.txt and the tests skip with it; with
# QELMO_REQUIRE_EXTRACTS=1 in the environment the fixture fails instead.
set(packages python-osmnx-doc osmium-tool)
if(EXTRA OR "$ENV{QELMO_EXTRA_EXTRACTS}" STREQUAL "1")
  list(APPEND packages sumo-tools)
endif()
set(stamp "${DIR}/unpacked-${packages}.stamp")
string(REPLACE ";" "-" stamp "${stamp}")
if(EXISTS "${stamp}")
  return()
endif()
file(MAKE_DIRECTORY "${DIR}")
file(REMOVE "${DIR}/unavailable.txt")
execute_process(COMMAND apt-get download -o APT::Sandbox::User=root ${packages}
                WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 180)
if(NOT rc EQUAL 0)
  # A machine whose package lists were never fetched knows no package yet: fetch them once.
  execute_process(COMMAND apt-get update RESULT_VARIABLE update_rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 180)
  execute_process(COMMAND apt-get download -o APT::Sandbox::User=root ${packages}
                  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 180)
endif()
if(NOT rc EQUAL 0)
  string(JOIN " " names ${packages})
  set(reason "apt-get download ${names} failed (${rc}): ${err}")
else()
  file(GLOB debs "${DIR}/*.deb")
  foreach(deb IN LISTS debs)
    execute_process(COMMAND dpkg-deb -x "${deb}" "${DIR}/root" RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      set(reason "dpkg-deb -x ${deb} failed: ${err}")
      break()
    endif()
  endforeach()
endif()
if(reason)
  file(WRITE "${DIR}/unavailable.txt" "${reason}\n")
  if("$ENV{QELMO_REQUIRE_EXTRACTS}" STREQUAL "1")
    message(FATAL_ERROR "${reason}")
  endif()
  message(WARNING "${reason}")
  return()
endif()
file(WRITE "${stamp}" "")
