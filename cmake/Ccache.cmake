# ccache, set up so that a clone of the tree in another folder (CI after a session) hits
# the cache that a build here filled:
# - paths below the source folder are rewritten to relative ones before hashing
#   (CCACHE_BASEDIR), and the working directory is left out of the hash (CCACHE_NOHASHDIR);
# - the compiler sees the source folder as "." (-ffile-prefix-map), so debug info and
#   __FILE__ do not name the folder the object happened to be built in first;
# - the sloppiness lets the precompiled headers of the tests be cached.
# CCACHE_DISABLE=1 in the environment still turns it off (for timing cold builds).
find_program(CCACHE_PROGRAM ccache)
# The launcher runs once per compile: env starts in a millisecond, `cmake -E env` in about 17.
find_program(QELMO_ENV_PROGRAM env)
mark_as_advanced(QELMO_ENV_PROGRAM)
if(QELMO_ENV_PROGRAM)
  set(qelmo_env "${QELMO_ENV_PROGRAM}")
else()
  set(qelmo_env "${CMAKE_COMMAND}" -E env)
endif()
if(CCACHE_PROGRAM)
  set(qelmo_launcher ${qelmo_env}
      "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
      "CCACHE_NOHASHDIR=1"
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${qelmo_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${qelmo_launcher})
endif()
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
