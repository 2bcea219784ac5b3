# Configure-time helpers of the voice recordings, shared by the build (CMakeLists.txt) and
# the stamp check (StampCheck.cmake).

# voice_espeak_voice(<table> <voice> <out-var>): the espeak-ng voice of data/voice/voices.txt.
function(voice_espeak_voice table voice out)
  file(STRINGS "${table}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    if(line MATCHES "^${voice}[ \t]+([^ \t]+)[ \t]*$")
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${table}: no espeak-ng voice for \"${voice}\"")
endfunction()

# voice_write_stamps(<source> <espeak voice> <stamp folder> <names-var> <changed-var>): one
# stamp per line of the source, "<name>.line", holding the espeak-ng voice and the text; a
# stamp is written only when that changed, so an edited line re-records that name alone.
# Out: the names, and those whose stamp was written.
# Lines whose name the lint refuses get no stamp (the lint fails the build for them).
function(voice_write_stamps source espeak stamps out changed_out)
  file(STRINGS "${source}" lines ENCODING UTF-8)
  set(names "")
  set(changed "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z0-9_-]+)\t(.*)$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(content "${espeak}\t${CMAKE_MATCH_2}\n")
    set(stamp "${stamps}/${name}.line")
    set(old "")
    if(EXISTS "${stamp}")
      file(READ "${stamp}" old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${stamp}" "${content}")
      list(APPEND changed "${name}")
    endif()
    list(APPEND names "${name}")
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
  set(${changed_out} "${changed}" PARENT_SCOPE)
endfunction()
