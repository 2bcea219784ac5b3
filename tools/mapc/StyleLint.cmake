cmake_policy(VERSION 3.25)
# cmake -DTOOL=<mapc> -DSTYLES=<data/map/styles> -DGENERATOR=<generator> -DWORK=<scratch> -P StyleLint.cmake
# A scratch project compiles a small map with mapc from a copy of the style sources, as the
# demo-map target does: the shipped copy builds; with the record of class 1030 taken out of
# level0-day.txt the build fails and names the class and the file.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src")
set(project "${WORK}/src")
file(COPY "${STYLES}/" DESTINATION "${project}/styles")
file(WRITE "${project}/map.desc" "map-name Lint\nmap-id Lint\ncountry Testland 17 TL\nstate Teststaat 3\n")
file(WRITE "${project}/map.osm" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<osm version=\"0.6\">
  <node id=\"1\" lat=\"48.0000000\" lon=\"10.0000000\"/>
  <node id=\"2\" lat=\"48.0000000\" lon=\"10.0100000\"/>
  <way id=\"1\"><nd ref=\"1\"/><nd ref=\"2\"/><tag k=\"highway\" v=\"primary\"/></way>
</osm>
")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(stylelint NONE)
file(GLOB styles \"${project}/styles/*.txt\")
add_custom_command(OUTPUT \"\${CMAKE_BINARY_DIR}/Lint/Lint.lvl\"
                   COMMAND \"${TOOL}\" --region \"${project}/map.desc\" --styles \"${project}/styles\"
                           --out \"\${CMAKE_BINARY_DIR}/Lint\" \"${project}/map.osm\"
                   DEPENDS \${styles} \"${project}/map.osm\")
add_custom_target(map ALL DEPENDS \"\${CMAKE_BINARY_DIR}/Lint/Lint.lvl\")
")
function(run expect)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(output "${out}" PARENT_SCOPE)
  if(expect STREQUAL "ok" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  elseif(expect STREQUAL "fail" AND rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} succeeded:\n${out}")
  endif()
endfunction()
run(ok "${CMAKE_COMMAND}" -S "${project}" -B "${WORK}/build" -G "${GENERATOR}")
run(ok "${CMAKE_COMMAND}" --build "${WORK}/build")
if(NOT EXISTS "${WORK}/build/Lint/level0-day.mpl")
  message(FATAL_ERROR "the shipped styles built no level0-day.mpl")
endif()
file(READ "${project}/styles/level0-day.txt" day)
string(FIND "${day}" "line 1030\n" from)
string(FIND "${day}" "line 1040\n" to)
if(from LESS 0 OR to LESS from)
  message(FATAL_ERROR "level0-day.txt has no block of class 1030 before 1040")
endif()
string(SUBSTRING "${day}" 0 ${from} head)
string(SUBSTRING "${day}" ${to} -1 tail)
file(WRITE "${project}/styles/level0-day.txt" "${head}${tail}")
run(fail "${CMAKE_COMMAND}" --build "${WORK}/build")
string(FIND "${output}" "${project}/styles/level0-day.txt: class 1030 has no line record" named)
if(named LESS 0)
  message(FATAL_ERROR "the failed build does not name the class and the file:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
