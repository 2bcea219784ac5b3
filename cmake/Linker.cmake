# A faster linker than GNU ld when one is installed: the test binaries carry the sanitizers
# and line tables, and GNU ld spends most of a warm build linking them. QELMO_LINKER picks
# one by name (mold, lld, gold, bfd); "auto" takes mold, else lld, else the compiler's own.
set(QELMO_LINKER "auto" CACHE STRING "Linker for every target: auto, mold, lld, gold or bfd")
include(CheckLinkerFlag)
if(QELMO_LINKER STREQUAL "auto")
  set(qelmo_linker_candidates mold lld)
else()
  set(qelmo_linker_candidates ${QELMO_LINKER})
endif()
foreach(candidate IN LISTS qelmo_linker_candidates)
  # The result is cached per name, so the check runs once per build folder.
  check_linker_flag(CXX "-fuse-ld=${candidate}" QELMO_HAVE_LINKER_${candidate})
  if(QELMO_HAVE_LINKER_${candidate})
    add_link_options("-fuse-ld=${candidate}")
    message(STATUS "Linker: ${candidate}")
    break()
  elseif(NOT QELMO_LINKER STREQUAL "auto")
    message(FATAL_ERROR "QELMO_LINKER=${QELMO_LINKER} does not link here")
  endif()
endforeach()
