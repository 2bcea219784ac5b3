# The demo tree's table and the command of each step, shared by the demo-data target
# (DemoTree.cmake) and the reproducibility check (Reproducible.cmake).

# demo_tree_rows(<table file> <out-var>): "relative-path|step|source" per file; the device
# path's backslashes become slashes.
function(demo_tree_rows table out)
  file(STRINGS "${table}" lines ENCODING UTF-8)
  set(rows "")
  foreach(line IN LISTS lines)
    string(REPLACE "\\" "/" line "${line}")
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^/([^ \t]+)[ \t]+([a-z]+)[ \t]+([^ \t]+)[ \t]*$")
      message(FATAL_ERROR "${table}: not \"device-path step source\": ${line}")
    endif()
    list(APPEND rows "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# demo_tree_region(<data folder> <out-var>): the region the tree's map is compiled from (the
# source of its first map row), which the rds step names its locations by.
function(demo_tree_region data out)
  demo_tree_rows("${data}/tree.txt" rows)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 1 step)
    if(step STREQUAL "map")
      list(GET fields 2 source)
      set(${out} "${data}/${source}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${data}/tree.txt: no map row, so the rds step has no region")
endfunction()

# demo_tree_profiles(<profiles file> <out-var>): the profile names, "demo" first.
function(demo_tree_profiles file out)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_-]+)")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# demo_tree_root(<build folder> <profile> <out-var>)
function(demo_tree_root build profile out)
  if(profile STREQUAL "demo")
    set(${out} "${build}/demo-root" PARENT_SCOPE)
  else()
    set(${out} "${build}/demo-root-${profile}" PARENT_SCOPE)
  endif()
endfunction()

# demo_step_output(<root> <relative> <step> <source> <out-var>): the file a step makes. An
# icons step paints a folder of pictures; its stamp beside the tree lists them.
function(demo_step_output root relative step source out)
  if(step STREQUAL "voice")
    get_filename_component(voice "${source}" NAME_WE)
    set(${out} "${root}/${relative}${voice}${DEMO_VOICE_SUFFIX}" PARENT_SCOPE)
  elseif(step STREQUAL "icons")
    string(REGEX REPLACE "[/.]" "_" stamp "${source}")
    set(${out} "${root}.stamps/${stamp}" PARENT_SCOPE)
  elseif(step STREQUAL "targets")
    demo_values_file("${root}" values)
    set(${out} "${values}" PARENT_SCOPE)
  else()
    set(${out} "${root}/${relative}" PARENT_SCOPE)
  endif()
endfunction()

# demo_step_shared(<step> <out-var>): true for the steps that compile the demo region (the
# map, its traffic location tables and the RDS replay): their files depend on data/ alone,
# so a build makes them once and every profile's tree gets a copy.
function(demo_step_shared step out)
  if(step STREQUAL "map" OR step STREQUAL "tmc" OR step STREQUAL "rds")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# demo_shared_folder(<build folder> <step> <source> <out-var>): where a shared step's file is
# made, one folder per step and source (two rows of one step and source share it).
function(demo_shared_folder build step source out)
  string(REGEX REPLACE "[/.]" "_" key "${source}")
  set(${out} "${build}/demo-shared/${step}-${key}" PARENT_SCOPE)
endfunction()

# demo_values_file(<root> <out-var>): the settings values the targets step made (the
# target texts of the home and the demo destination), which the settings step puts into
# the documents.
function(demo_values_file root out)
  set(${out} "${root}.stamps/demo-values.txt" PARENT_SCOPE)
endfunction()

# demo_step_command(<tool> <data folder> <step> <source> <root> <relative> <profile> <out-var>);
# the icons step runs the icon painter named by DEMO_ICONPAINT, the gui step the GUI resource
# compiler named by DEMO_GUIC on the source folder (the container lands in the target's folder),
# the guidance step the guidance archive builder named by DEMO_GUIDANCEC, the voice step
# copies the voice's sound archive recorded into DEMO_VOICE_ARCHIVES.
function(demo_step_command tool data step source root relative profile out)
  set(target "${root}/${relative}")
  if(step STREQUAL "settings")
    demo_values_file("${root}" values)
    set(command "${tool}" ${step} "${data}/${source}" "${target}" "${data}/settings/profiles.txt" "${profile}" "${values}")
  elseif(step STREQUAL "ini")
    set(command "${tool}" ${step} "${data}/${source}" "${target}" "${data}/settings/profiles.txt" "${profile}")
  elseif(step STREQUAL "targets")
    demo_values_file("${root}" values)
    set(command "${tool}" ${step} "${data}/${source}" "${root}" "${values}")
  elseif(step STREQUAL "gps")
    # The demo drive's log is calculated on the tree's map with the routing choices of the
    # settings sources.
    set(command "${tool}" ${step} "${data}/${source}" "${target}" "${root}" "${data}/settings")
  elseif(step STREQUAL "copy" OR step STREQUAL "sfs" OR step STREQUAL "map" OR step STREQUAL "tmc"
         OR step STREQUAL "poicat")
    set(command "${tool}" ${step} "${data}/${source}" "${target}")
  elseif(step STREQUAL "rds")
    demo_tree_region("${data}" region)
    set(command "${tool}" rds "${data}/${source}" "${target}" "${region}")
  elseif(step STREQUAL "icons")
    if(NOT DEMO_ICONPAINT)
      message(FATAL_ERROR "data/tree.txt: the icons step needs DEMO_ICONPAINT")
    endif()
    demo_step_output("${root}" "${relative}" "${step}" "${source}" stamp)
    set(command "${DEMO_ICONPAINT}" "${data}/${source}" "${target}" --stamp "${stamp}")
  elseif(step STREQUAL "gui")
    if(NOT DEMO_GUIC)
      message(FATAL_ERROR "data/tree.txt: the gui step needs DEMO_GUIC")
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    set(gui "${data}/${source}")
    # Every profile builds the same set: the first one lists the untranslated texts beside
    # its tree (build/<type>/untranslated-de.txt) and warns, the others stay quiet.
    if(profile STREQUAL "demo")
      get_filename_component(build "${root}" DIRECTORY)
      set(untranslated --untranslated "${build}/untranslated-de.txt")
    else()
      set(untranslated --quiet)
    endif()
    # The pictures the image list names come from the painted icon families.
    if(NOT DEMO_PICTURES)
      message(FATAL_ERROR "data/tree.txt: the gui step needs DEMO_PICTURES (the painted icons)")
    endif()
    set(command "${DEMO_GUIC}" --schemas "${gui}/schema" --styles "${gui}/styles.gui" --ids "${gui}/ids.txt"
                --resources "${gui}" --pictures "${DEMO_PICTURES}" ${untranslated} --out "${folder}")
  elseif(step STREQUAL "guidance")
    if(NOT DEMO_GUIDANCEC)
      message(FATAL_ERROR "data/tree.txt: the guidance step needs DEMO_GUIDANCEC")
    endif()
    # The archive variants and the loose code table land in the target's folder too.
    get_filename_component(folder "${target}" DIRECTORY)
    set(command "${DEMO_GUIDANCEC}" --sources "${data}/${source}" --out "${folder}")
  elseif(step STREQUAL "voice")
    if(NOT DEMO_VOICE_ARCHIVES)
      message(FATAL_ERROR "data/tree.txt: the voice step needs DEMO_VOICE_ARCHIVES")
    endif()
    demo_step_output("${root}" "${relative}" "${step}" "${source}" output)
    get_filename_component(archive "${output}" NAME)
    get_filename_component(voice "${source}" NAME_WE)
    if(DEMO_VOICE_SUFFIX STREQUAL "_waves.sfs")
      set(other "${root}/${relative}${voice}_sound.sfs")
    else()
      set(other "${root}/${relative}${voice}_waves.sfs")
    endif()
    set(command "${CMAKE_COMMAND}" "-DFROM=${DEMO_VOICE_ARCHIVES}/${archive}" "-DTO=${output}" "-DOTHER=${other}"
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/InstallVoice.cmake")
  else()
    message(FATAL_ERROR "data/tree.txt: unknown step \"${step}\"")
  endif()
  set(${out} "${command}" PARENT_SCOPE)
endfunction()

# demo_step_skipped(<step> <source> <out-var>): true for a voice that this build does not
# record (QELMO_VOICES, passed as DEMO_VOICES): its language stays silent.
function(demo_step_skipped step source out)
  set(skip FALSE)
  if(step STREQUAL "voice")
    get_filename_component(voice "${source}" NAME_WE)
    if(NOT voice IN_LIST DEMO_VOICES)
      set(skip TRUE)
    endif()
  endif()
  set(${out} ${skip} PARENT_SCOPE)
endfunction()
