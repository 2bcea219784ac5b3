# Helpers of the scripted checks: run a command, compare its exit code and error output, and
# report every case that went otherwise at the end.

# expect_run(<case name> <exit code> <regular expression of stderr> <command...>)
function(expect_run name expected_rc expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT err MATCHES "${expected}")
    set_property(GLOBAL APPEND_STRING PROPERTY expect_run_failures "${name}: exit ${rc}, said \"${err}\"\n")
  endif()
endfunction()

# expect_run_failed(<case name>): counts the case as failed for another reason.
function(expect_run_failed name why)
  set_property(GLOBAL APPEND_STRING PROPERTY expect_run_failures "${name}: ${why}\n")
endfunction()

# expect_run_report(<scratch folder> <message when all went as expected>)
function(expect_run_report work message)
  file(REMOVE_RECURSE "${work}")
  get_property(failures GLOBAL PROPERTY expect_run_failures)
  if(failures)
    message(FATAL_ERROR "${failures}")
  endif()
  message(STATUS "${message}")
endfunction()
