cmake_policy(VERSION 3.25)
# cmake -DSOURCE=<checkout> -P IncludeOrder.cmake
# The layers of the tree: a source includes its own top-level folder and the ones below it,
# never one above or one beside it on its layer. engine, libs and gui sit side by side on
# one layer; tools, tests, bench and fuzz may include everything and nothing includes them.
# A top-level folder with sources that is in neither list fails the check until it is given
# its layer here.
set(free tools tests bench fuzz)
set(plain build cmake data docs scripts)

set(index 0)
# From the bottom up; folders of one layer joined by "|".
foreach(folders "platform" "foundation" "engine|libs|gui" "navcore" "search" "app|desktop")
  string(REPLACE "|" ";" folders "${folders}")
  foreach(folder IN LISTS folders)
    set(level_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

file(GLOB tops RELATIVE "${SOURCE}" "${SOURCE}/*")
set(failures "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${SOURCE}/${top}" OR top MATCHES "^\\." OR top IN_LIST free OR top IN_LIST plain)
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/${top}/*.h" "${SOURCE}/${top}/*.cpp")
  if(NOT DEFINED level_${top})
    if(sources)
      string(APPEND failures "${top}/: a top-level folder without a layer (cmake/IncludeOrder.cmake)\n")
    endif()
    continue()
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^/\"]+)/[^\"]*\"" included "${line}")
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL top)
        continue()
      endif()
      if(target IN_LIST free)
        string(APPEND failures "${source}: ${included}: ${target}/ is not for the program's own code\n")
      elseif(DEFINED level_${target} AND NOT level_${target} LESS level_${top})
        string(APPEND failures "${source}: ${included}: ${target}/ is not below ${top}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message("${failures}")
  message(FATAL_ERROR "includes against the layers, from the bottom: platform, foundation, engine|libs|gui, navcore, "
                      "search, app|desktop")
endif()
