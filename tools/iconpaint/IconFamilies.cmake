# iconpaint_families(<tool> <output folder> <out-var> <description>...): a build rule per
# description, painting its pictures into <output folder>/<description name>/ with a stamp
# <output folder>/<description name>.stamp that lists them; the stamps go to <out-var>.
function(iconpaint_families tool folder out)
  set(stamps "")
  foreach(description IN LISTS ARGN)
    get_filename_component(family "${description}" NAME_WE)
    set(stamp "${folder}/${family}.stamp")
    add_custom_command(OUTPUT "${stamp}"
                       COMMAND ${tool} "${description}" "${folder}/${family}" --stamp "${stamp}"
                       DEPENDS "${description}" ${tool}
                       COMMENT "Painting the ${family} pictures"
                       VERBATIM)
    list(APPEND stamps "${stamp}")
  endforeach()
  set(${out} "${stamps}" PARENT_SCOPE)
endfunction()
