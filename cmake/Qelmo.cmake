# Shared build helpers: warnings on our code, source collection by folder, unity batches
# and the precompiled header of the test suites.

option(QELMO_UNITY "Compile the sources of each folder in batches (unity build)" ON)
# Sources per batch on average: a batch holds from half to one and a half times as many.
set(QELMO_UNITY_BATCH 8 CACHE STRING "Sources in one unity batch, on average")
# The same for test code (suites, kits' users, fuzz replay): its batches repeat the inline
# code of GoogleTest, the standard library and the fakes in every object, so fuller batches
# pay more there than in the libraries. A target may set its own property QELMO_UNITY_BATCH.
set(QELMO_TEST_UNITY_BATCH 32 CACHE STRING "Test sources in one unity batch, on average")
# "target": a batch holds neighbouring sources of the target, across its folders (fuller
# batches: most folders are small). "folder": a batch holds the sources of one folder. Names
# in anonymous namespaces and file statics must differ between the members of a batch (see
# docs/BUILD.md). A target whose folders cannot share batches sets its own property
# QELMO_UNITY_SCOPE to "folder".
set(QELMO_UNITY_SCOPE "target" CACHE STRING "What the sources of one unity batch share: folder or target")
set_property(CACHE QELMO_UNITY_SCOPE PROPERTY STRINGS folder target)
# The targets' batched sources for scripts/check-local-names, written afresh by each
# configure (qelmo_unity), so a target left out of this one leaves no stale list.
file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/unity-sources")
option(QELMO_PCH "Precompile GoogleTest and the common standard headers for the test suites" ON)
# How CTest sees the suites: each suite is one process in shuffled order (a sanitizer test
# binary costs a noticeable fraction of a second just to start, so thousands of one-test
# processes cost more than running the tests), under the seed GTEST_RANDOM_SEED that
# scripts/run-tests draws for all suites of a run. A failing suite prints GoogleTest's
# "[  FAILED  ] Suite.Test" lines. For `ctest -R` on single tests, configure with
# -DQELMO_CTEST_PER_TEST=ON (every test its own CTest test).
option(QELMO_CTEST_PER_TEST "Register every GoogleTest case as a CTest test of its own" OFF)
# CTest starts the tests it expects to take longest first, by the times it kept of earlier
# runs; a fresh build folder has none, so the long suites are named here with their seconds
# under the sanitizers (rough: only the order matters).
set(QELMO_SUITE_COSTS routing_tests=110 e2e_startup=90 maptools_tests=50 render_tests=9 platform_tests=8 positioning_tests=7
    addressdb_tests=7 foundation_tests=7 qelmo_tests=6 mapdb_tests=5 guidance_tests=5 navcore_tests=4)
# The test sources themselves are compiled unoptimised: it halves their cost, and the code
# under test (the libraries) keeps the optimisation and sanitizers of the build type.
set(QELMO_TEST_OPTIMIZE "-O0" CACHE STRING "Optimisation flag for the test sources; empty keeps the build type's")

# In the sanitizer builds, code whose running time the suites hardly feel is compiled at
# QELMO_COLD_OPTIMIZE (-Og: about a third less compile time than -O1, the same checks). The
# libraries of QELMO_HOT_LIBRARIES, where the long suites spend their time (the routing
# suite's route tables), keep the build type's level, as do the map compiler (the map-tool
# suite) and the test kits. Empty: everything at the build type's level.
# Not for the fuzzers (QELMO_FUZZ), which run fastest at the build type's -O2.
if((QELMO_SANITIZE OR QELMO_TSAN) AND NOT QELMO_FUZZ)
  set(qelmo_cold_optimize_default "-Og")
else()
  set(qelmo_cold_optimize_default "")
endif()
set(QELMO_COLD_OPTIMIZE "${qelmo_cold_optimize_default}" CACHE STRING "Optimisation flag of the sanitizer builds' libraries and tools outside QELMO_HOT_LIBRARIES")
set(QELMO_HOT_LIBRARIES routing mapdb CACHE STRING "Libraries that keep the build type's optimisation in the sanitizer builds")

# qelmo_cold_optimize(<target>...): QELMO_COLD_OPTIMIZE for targets outside QELMO_HOT_LIBRARIES.
function(qelmo_cold_optimize)
  if(NOT QELMO_COLD_OPTIMIZE)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(NOT target IN_LIST QELMO_HOT_LIBRARIES)
      target_compile_options(${target} PRIVATE ${QELMO_COLD_OPTIMIZE})
    endif()
  endforeach()
endfunction()

# What nearly every test includes. Parsing it once per suite instead of once per file is
# most of the saving; keep it to headers that do not change with our code.
set(QELMO_TEST_PCH
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <array> <atomic> <cstdint> <cstring> <functional> <map> <memory>
    <string> <string_view> <thread> <utility> <vector>)

# The same for the static libraries: one header of common standard headers, compiled by the
# first of them and reused by the others (about a tenth of their compile time). Shared
# libraries go without (see qelmo_library).
option(QELMO_LIBRARY_PCH "Precompile the common standard headers for the static libraries" ON)
set(QELMO_LIBRARY_PCH_HEADERS
    <algorithm> <array> <atomic> <cstdint> <cstring> <functional> <map> <memory>
    <mutex> <cmath> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>)

function(qelmo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# qelmo_collect(<out-var> <folder>)
# Every .cpp below <folder> (relative to the repository root), filtered by QELMO_ONLY.
function(qelmo_collect out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(result "")
  foreach(f IN LISTS found)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
    set(keep TRUE)
    if(QELMO_ONLY)
      set(keep FALSE)
      foreach(prefix IN LISTS QELMO_ONLY)
        string(FIND "${rel}" "${prefix}/" at)
        if(at EQUAL 0)
          set(keep TRUE)
        endif()
        # tests/<prefix>/... follows its source folder
        string(FIND "${rel}" "tests/${prefix}/" at)
        if(at EQUAL 0)
          set(keep TRUE)
        endif()
      endforeach()
    endif()
    if(keep)
      list(APPEND result "${f}")
    endif()
  endforeach()
  # A caller may set QELMO_COLLECT_EXCLUDE (a regex) to leave out a subfolder that is a
  # target of its own.
  if(QELMO_COLLECT_EXCLUDE AND result)
    list(FILTER result EXCLUDE REGEX "${QELMO_COLLECT_EXCLUDE}")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# qelmo_unity(<target>)
# Replaces the target's sources below the source folder by batches of about
# QELMO_UNITY_BATCH files each (of one folder each with the scope "folder"). A batch file
# includes its members by their path from the repository root (not an absolute one), so
# ccache hits from another clone. Members share one translation unit: names in anonymous
# namespaces and file statics must differ between them. A source marked
# SKIP_UNITY_BUILD_INCLUSION, or with compile flags of its own, stays on its own.
# Where a batch ends depends on its members' names, not on their count since the start: a
# new or removed file changes its own batch only, so it meets no other sources than those
# of that batch (seldom the next one too), and the other batches, with their ccache
# entries, stay as they were.
# Runs deferred, at the end of the calling folder's CMakeLists.txt, so that a source taken
# out of the target after qelmo_library() stays out.
function(qelmo_unity target)
  get_target_property(srcs ${target} SOURCES)
  set(result "")
  set(batch "")
  set(batch_dir "")
  set(batched "")
  set(index 0)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}.unity")
  get_target_property(size ${target} QELMO_UNITY_BATCH)
  if(NOT size)
    set(size "${QELMO_UNITY_BATCH}")
  endif()
  # A batch ends after a member whose name hashes to 0 modulo `spread` once it holds `least`,
  # and at `most` in any case.
  math(EXPR least "${size} / 2")
  math(EXPR spread "(${size} * 3 + 3) / 4")
  math(EXPR most "(${size} * 3 + 1) / 2")
  get_target_property(scope ${target} QELMO_UNITY_SCOPE)
  if(NOT scope)
    set(scope "${QELMO_UNITY_SCOPE}")
  endif()
  # Appends the pending batch to result: a single file as itself, more as a batch file.
  macro(qelmo_unity_flush)
    list(LENGTH batch n)
    if(n EQUAL 1)
      list(APPEND result "${PROJECT_SOURCE_DIR}/${batch}")
    elseif(n GREATER 1)
      set(content "// Unity batch of ${target}, generated by cmake/Qelmo.cmake\n")
      foreach(member IN LISTS batch)
        string(APPEND content "#include \"${member}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT "${out_dir}/batch_${index}.cpp" CONTENT "${content}")
      # g++ warns about anonymous-namespace members of classes in an included file; in a
      # batch every member is included, so the warning says nothing there.
      set_source_files_properties("${out_dir}/batch_${index}.cpp" PROPERTIES
                                  COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
      list(APPEND result "${out_dir}/batch_${index}.cpp")
      math(EXPR index "${index} + 1")
    endif()
    set(batch "")
  endmacro()
  foreach(f IN LISTS srcs)
    get_filename_component(f "${f}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${f}")
    # A source with flags of its own keeps them only when compiled on its own.
    set(skip FALSE)
    foreach(prop IN ITEMS SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS)
      get_source_file_property(value "${f}" ${prop})
      if(value)
        set(skip TRUE)
      endif()
    endforeach()
    # Generated sources (in the build folder) name it by an absolute path: on their own.
    string(FIND "${f}" "${CMAKE_BINARY_DIR}/" generated)
    if(rel MATCHES "^\\.\\./" OR NOT rel MATCHES "\\.cpp$" OR skip OR generated EQUAL 0)
      list(APPEND result "${f}")
      continue()
    endif()
    if(scope STREQUAL "target")
      set(dir "")
    else()
      get_filename_component(dir "${rel}" DIRECTORY)
    endif()
    if(NOT dir STREQUAL batch_dir)
      qelmo_unity_flush()
      set(batch_dir "${dir}")
    endif()
    list(APPEND batch "${rel}")
    list(APPEND batched "${rel}")
    list(LENGTH batch n)
    string(MD5 digest "${rel}")
    string(SUBSTRING "${digest}" 0 6 digest)
    math(EXPR cut "0x${digest} % ${spread}")
    if(n GREATER_EQUAL most OR (n GREATER_EQUAL least AND cut EQUAL 0))
      qelmo_unity_flush()
    endif()
  endforeach()
  qelmo_unity_flush()
  # What scripts/check-local-names reads: the sources that may meet in a batch.
  list(JOIN batched "\n" listed)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/unity-sources/${target}.txt" CONTENT "scope ${scope}\n${listed}\n")
  set_property(TARGET ${target} PROPERTY SOURCES ${result})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
endfunction()

function(qelmo_defer_unity target)
  if(QELMO_UNITY AND QELMO_UNITY_BATCH GREATER 1)
    # A deferred call reads its arguments when it runs: pass the name as a literal.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL qelmo_unity [[${target}]])")
  endif()
endfunction()

# qelmo_shared_pch(<target> <donor-property> <headers>...)
# One precompiled header for a family of targets: the first target compiles it and is kept
# in the global property <donor-property>, the others reuse it (their flags are the same; a
# difference fails the build through -Winvalid-pch).
function(qelmo_shared_pch name donor_property)
  get_property(donor GLOBAL PROPERTY ${donor_property})
  if(donor)
    target_precompile_headers(${name} REUSE_FROM ${donor})
  else()
    set_property(GLOBAL PROPERTY ${donor_property} ${name})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Without it ccache cannot reuse objects built against the header.
      target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endfunction()

# A library target for one subsystem folder.
function(qelmo_library name folder type)
  qelmo_collect(srcs ${folder})
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no sources selected\n")
    set(srcs "${stub}")
  endif()
  add_library(${name} ${type} ${srcs})
  qelmo_cold_optimize(${name})
  # Benchmarks and fuzz entries link every library of ours; later ones first for static order.
  get_property(known GLOBAL PROPERTY QELMO_LIBRARIES)
  set_property(GLOBAL PROPERTY QELMO_LIBRARIES ${name} ${known})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  qelmo_warnings(${name})
  # Shared libraries define <name>_EXPORTS, which a header precompiled without it refuses.
  if(QELMO_LIBRARY_PCH AND type STREQUAL "STATIC")
    # A header precompiled at another optimisation level passes -Winvalid-pch but keeps its
    # level: the hot libraries' calls into the standard headers would stay calls. They share
    # a header of their own.
    if(QELMO_COLD_OPTIMIZE AND name IN_LIST QELMO_HOT_LIBRARIES)
      qelmo_shared_pch(${name} QELMO_HOT_LIBRARY_PCH_TARGET ${QELMO_LIBRARY_PCH_HEADERS})
    else()
      qelmo_shared_pch(${name} QELMO_LIBRARY_PCH_TARGET ${QELMO_LIBRARY_PCH_HEADERS})
    endif()
  endif()
  qelmo_defer_unity(${name})
endfunction()

# One GoogleTest executable for a subsystem folder's tests.
function(qelmo_test_suite name folder)
  qelmo_collect(srcs tests/${folder})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  # Without the sanitizers the suites run on the program's own operator new/delete.
  if(TARGET foundation_operators)
    target_link_libraries(${name} PRIVATE foundation_operators)
  endif()
  qelmo_warnings(${name})
  qelmo_test_code(${name} PCH)
  qelmo_add_gtests(${name})
endfunction()

# qelmo_test_code(<target> [PCH])
# What every target of test code gets (the suites, and suites or harnesses made with their
# own add_executable): its sources unoptimised (QELMO_TEST_OPTIMIZE), compiled in unity
# batches, and with PCH the precompiled GoogleTest header. The libraries under test keep the
# build type's optimisation; sanitizers apply to both alike.
function(qelmo_test_code name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PCH" "" "")
  if(QELMO_TEST_OPTIMIZE)
    target_compile_options(${name} PRIVATE ${QELMO_TEST_OPTIMIZE})
  endif()
  # Address checks through calls instead of inline code: the same checks in less code to
  # compile; test code is a small part of what the suites spend their time in.
  if(QELMO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE --param=asan-instrumentation-with-call-threshold=0)
  endif()
  if(arg_PCH AND QELMO_PCH)
    qelmo_shared_pch(${name} QELMO_TEST_PCH_TARGET ${QELMO_TEST_PCH})
  endif()
  # Unity batches as for the libraries, fuller: names in anonymous namespaces and file statics
  # must differ between the test files of one target (see docs/BUILD.md).
  get_target_property(size ${name} QELMO_UNITY_BATCH)
  if(NOT size)
    set_property(TARGET ${name} PROPERTY QELMO_UNITY_BATCH "${QELMO_TEST_UNITY_BATCH}")
  endif()
  qelmo_defer_unity(${name})
endfunction()

# qelmo_add_gtests(<target> [PROPERTIES <name> <value>...])
# Registers a GoogleTest executable with CTest: as one test of its name running the whole
# suite shuffled, or test by test with QELMO_CTEST_PER_TEST. The properties apply to every
# test registered. Label gtest: scripts/run-tests repeats only these under further seeds.
function(qelmo_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(QELMO_CTEST_PER_TEST)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300 LABELS gtest ${arg_PROPERTIES})
    return()
  endif()
  set(cost 1)
  foreach(entry IN LISTS QELMO_SUITE_COSTS)
    if(entry MATCHES "^${target}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  # A suite that spends its time waiting on real-time runs (the end-to-end suite) is split
  # into parts by test filter, "NAME=FILTER" in QELMO_SUITE_PARTS_<target>, which CTest runs
  # side by side; the last part should take what the others leave ("-A.*:B.*").
  if(DEFINED QELMO_SUITE_PARTS_${target})
    foreach(part IN LISTS QELMO_SUITE_PARTS_${target})
      string(REGEX MATCH "^([^=]+)=(.+)$" matched "${part}")
      add_test(NAME ${target}.${CMAKE_MATCH_1}
               COMMAND ${target} --gtest_brief=1 --gtest_shuffle "--gtest_filter=${CMAKE_MATCH_2}")
      set_tests_properties(${target}.${CMAKE_MATCH_1} PROPERTIES TIMEOUT 1800 COST ${cost}
                           LABELS "gtest;${target}" ${arg_PROPERTIES})
    endforeach()
    return()
  endif()
  # Brief output: a failing suite shows its failures and the summary, not thousands of OKs.
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 --gtest_shuffle)
  set_tests_properties(${target} PROPERTIES TIMEOUT 1800 COST ${cost} LABELS "gtest;${target}" ${arg_PROPERTIES})
endfunction()

# The Ogg fixture tool (it links libvorbis, whose symbols Tremor's share: a program of its
# own) and the Ogg files it writes into `folder`, built before `target`.
function(qelmo_ogg_fixtures target folder)
  if(NOT TARGET ogg_fixture_writer)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
    add_executable(ogg_fixture_writer "${PROJECT_SOURCE_DIR}/tests/support/tools/ogg_fixture_writer/ogg_fixture_writer.cpp")
    target_link_libraries(ogg_fixture_writer PRIVATE PkgConfig::VORBISENC)
    qelmo_warnings(ogg_fixture_writer)
  endif()
  # One rule per folder, whichever targets need it.
  string(MD5 key "${folder}")
  set(files_target "ogg_files_${key}")
  if(NOT TARGET ${files_target})
    set(files "${folder}/tone440_nominal.ogg" "${folder}/tone440_no_nominal.ogg" "${folder}/tone440_long.ogg")
    add_custom_command(OUTPUT ${files}
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
                       COMMAND ogg_fixture_writer "${folder}"
                       DEPENDS ogg_fixture_writer)
    add_custom_target(${files_target} DEPENDS ${files})
  endif()
  add_dependencies(${target} ${files_target})
endfunction()
