# The demo-data target: every file of data/tree.txt made by its step from its source, one
# build rule per file (a changed source remakes only its files), for every profile of
# data/settings/profiles.txt, and a manifest per tree (<tree>.manifest beside it). Each file
# step first removes the manifest, which is written again only when every file is in place,
# so a failed step leaves a tree without a manifest. The steps that compile the demo region
# run once per build (build/<type>/demo-shared/) and each tree copies their files.
include("${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake")
set(DEMO_ICONPAINT "$<TARGET_FILE:iconpaint>")
set(DEMO_GUIC "$<TARGET_FILE:guic>")
# The icon families painted by tools/iconpaint (target icons).
set(DEMO_PICTURES "${CMAKE_BINARY_DIR}/icons")
set(DEMO_GUIDANCEC "$<TARGET_FILE:guidancec>")
set(DEMO_VOICE_ARCHIVES "${QELMO_VOICE_ARCHIVES}")
set(DEMO_VOICE_SUFFIX "${QELMO_VOICE_SUFFIX}")
set(DEMO_VOICES "${QELMO_VOICES}")
set(demo_data "${PROJECT_SOURCE_DIR}/data")
demo_tree_rows("${demo_data}/tree.txt" demo_rows)
demo_tree_profiles("${demo_data}/settings/profiles.txt" demo_profiles)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${demo_data}/tree.txt" "${demo_data}/settings/profiles.txt")
set(demo_manifests "")
set(demo_shared_outputs "")
foreach(profile IN LISTS demo_profiles)
  demo_tree_root("${CMAKE_BINARY_DIR}" "${profile}" root)
  set(manifest "${root}.manifest")
  set(outputs "")
  foreach(row IN LISTS demo_rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 relative)
    list(GET fields 1 step)
    list(GET fields 2 source)
    demo_step_skipped("${step}" "${source}" skipped)
    if(skipped)
      continue()
    endif()
    demo_step_command("$<TARGET_FILE:demodata>" "${demo_data}" "${step}" "${source}" "${root}" "${relative}"
                      "${profile}" command)
    demo_step_output("${root}" "${relative}" "${step}" "${source}" output)
    # The steps that run the program's core run its threads: under ThreadSanitizer a report
    # is shown but does not fail the data build (the suites check those threads).
    if(QELMO_TSAN AND (step STREQUAL "targets" OR (step STREQUAL "gps" AND source STREQUAL "demo/demo.txt")))
      set(command "${CMAKE_COMMAND}" -E env "TSAN_OPTIONS=exitcode=0" ${command})
    endif()
    set(gui_pictures "")
    if(step STREQUAL "gui")
      # The painted families' stamps: a repainted picture rebuilds the container.
      file(GLOB icon_descriptions CONFIGURE_DEPENDS "${demo_data}/gui/icons/*.txt")
      foreach(description IN LISTS icon_descriptions)
        get_filename_component(family "${description}" NAME_WE)
        list(APPEND gui_pictures "${DEMO_PICTURES}/${family}.stamp")
      endforeach()
    endif()
    if(step STREQUAL "sfs" OR step STREQUAL "gui" OR step STREQUAL "guidance")
      file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${demo_data}/${source}/*")
    else()
      set(inputs "${demo_data}/${source}")
    endif()
    if(step STREQUAL "voice")
      get_filename_component(archive "${output}" NAME)
      set(inputs "${DEMO_VOICE_ARCHIVES}/${archive}")
    elseif(step STREQUAL "settings" OR step STREQUAL "ini")
      list(APPEND inputs "${demo_data}/settings/profiles.txt")
    elseif(step STREQUAL "map" OR step STREQUAL "tmc")
      list(APPEND inputs "${demo_data}/map/mapping.txt" "${demo_data}/map/translit.txt")
    elseif(step STREQUAL "rds")
      demo_tree_region("${demo_data}" region)
      list(APPEND inputs "${region}" "${demo_data}/map/mapping.txt" "${demo_data}/map/translit.txt")
    elseif(step STREQUAL "poicat")
      list(APPEND inputs "${demo_data}/map/mapping.txt")
    endif()
    # The steps that open the program's core need the tree's core configuration and map;
    # the settings take the demo's values and point at the demo's files only once they exist.
    if(step STREQUAL "targets" OR (step STREQUAL "gps" AND source STREQUAL "demo/demo.txt"))
      list(APPEND inputs "${root}/Card/Maps/DemoLandTavo.map" "${root}/Qelmo/RariDid.ini" "${root}/Qelmo/poi.cat"
                  "${demo_data}/settings/ApplicationSettings.xml" "${demo_data}/settings/UserSettings.default")
    elseif(step STREQUAL "settings")
      demo_values_file("${root}" values)
      list(APPEND inputs "${values}" "${root}/Qelmo/Settings/Demo/Drive1.nmea")
    endif()
    demo_step_shared("${step}" shared)
    if(shared)
      demo_shared_folder("${CMAKE_BINARY_DIR}" "${step}" "${source}" shared_folder)
      get_filename_component(shared_name "${relative}" NAME)
      set(shared_output "${shared_folder}/${shared_name}")
      if(NOT shared_output IN_LIST demo_shared_outputs)
        demo_step_command("$<TARGET_FILE:demodata>" "${demo_data}" "${step}" "${source}" "${shared_folder}"
                          "${shared_name}" "${profile}" shared_command)
        add_custom_command(OUTPUT "${shared_output}"
                           COMMAND ${shared_command}
                           DEPENDS demodata ${inputs}
                           COMMENT "Demo trees: ${step} of ${source}"
                           VERBATIM)
        list(APPEND demo_shared_outputs "${shared_output}")
      endif()
      set(command "${CMAKE_COMMAND}" -E copy "${shared_output}" "${output}")
      set(inputs "${shared_output}")
    endif()
    add_custom_command(OUTPUT "${output}"
                       COMMAND "${CMAKE_COMMAND}" -E rm -f "${manifest}"
                       COMMAND ${command}
                       DEPENDS demodata iconpaint guic guidancec ${inputs} ${gui_pictures}
                       COMMENT "Demo tree ${profile}: /${relative}"
                       VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_command(OUTPUT "${manifest}"
                     COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" "-DOUT=${manifest}"
                             -P "${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake"
                     DEPENDS ${outputs} "${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake"
                     COMMENT "Demo tree ${profile}: manifest"
                     VERBATIM)
  list(APPEND demo_manifests "${manifest}")
endforeach()
add_custom_target(demo-data ALL DEPENDS ${demo_manifests})
if(TARGET icons)
  add_dependencies(demo-data icons)
endif()

if(QELMO_TESTS)
  string(REPLACE ";" "|" demo_voices_arg "${DEMO_VOICES}")
  foreach(profile IN LISTS demo_profiles)
    demo_tree_root("${CMAKE_BINARY_DIR}" "${profile}" root)
    add_test(NAME demo_data_readback.${profile}
             COMMAND demodata readback "${root}" "${root}.manifest" "${demo_data}/settings/keys.txt"
                     "${demo_data}/settings/profiles.txt" "${profile}")
  endforeach()
  # The program's start-up on the trees is the GoogleTest suite e2e_startup
  # (tests/app/qelmo/e2e). Here the first profile's tree damaged: a missing or cut GUI
  # container, a cut map, no voice archives.
  if(TARGET qelmo)
    list(GET demo_profiles 0 first_profile)
    demo_tree_root("${CMAKE_BINARY_DIR}" "${first_profile}" startup_root)
    add_test(NAME demo_data_startup_faults
             COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:qelmo>" "-DROOT=${startup_root}"
                     "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/startup_faults"
                     -P "${CMAKE_CURRENT_LIST_DIR}/DemoStartupFaults.cmake")
  endif()
  # Two clean builds of every tree give the same manifest, and the same as the build's own.
  add_test(NAME demo_data_reproducible
           COMMAND "${CMAKE_COMMAND}" "-DTOOL=$<TARGET_FILE:demodata>" "-DICONPAINT=$<TARGET_FILE:iconpaint>"
                   "-DGUIC=$<TARGET_FILE:guic>" "-DGUIDANCEC=$<TARGET_FILE:guidancec>"
                   "-DVOICE_ARCHIVES=${DEMO_VOICE_ARCHIVES}" "-DVOICE_SUFFIX=${DEMO_VOICE_SUFFIX}" "-DVOICES=${demo_voices_arg}"
                   "-DDATA=${demo_data}" "-DBUILD=${CMAKE_BINARY_DIR}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/reproducible"
                   -P "${CMAKE_CURRENT_LIST_DIR}/Reproducible.cmake")
  # The read-back's archive row, on a tree of its own (a packed folder, then damaged).
  add_test(NAME demo_data_readback_archive
           COMMAND "${CMAKE_COMMAND}" "-DTOOL=$<TARGET_FILE:demodata>" "-DGUIC=$<TARGET_FILE:guic>" "-DDATA=${demo_data}"
                   "-DPICTURES=${DEMO_PICTURES}" "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/archive_readback"
                   -P "${CMAKE_CURRENT_LIST_DIR}/ArchiveReadback.cmake")
  # The demo steps with addresses the demo map does not hold: the line named, nothing written.
  demo_tree_root("${CMAKE_BINARY_DIR}" demo faults_tree)
  add_test(NAME demo_data_target_faults
           COMMAND "${CMAKE_COMMAND}" "-DTOOL=$<TARGET_FILE:demodata>" "-DTREE=${faults_tree}" "-DDATA=${demo_data}"
                   "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/target_faults"
                   -P "${CMAKE_CURRENT_LIST_DIR}/DemoTargetFaults.cmake")
  # Malformed sources and missing inputs: "file:line: message", exit code 1, no target file.
  add_test(NAME demo_data_tool_errors
           COMMAND "${CMAKE_COMMAND}" "-DTOOL=$<TARGET_FILE:demodata>" "-DDATA=${demo_data}"
                   "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/tool_errors" -P "${CMAKE_CURRENT_LIST_DIR}/ToolErrors.cmake")
endif()
