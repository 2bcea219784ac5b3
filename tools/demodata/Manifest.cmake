cmake_policy(VERSION 3.25)
# cmake -DROOT=<tree> -DOUT=<manifest> -P Manifest.cmake
# One line per file of the tree in byte order of the paths: device path, size, SHA-256,
# separated by tabs. Written to a temporary file and renamed.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT files)
set(text "")
foreach(file IN LISTS files)
  file(SIZE "${ROOT}/${file}" size)
  file(SHA256 "${ROOT}/${file}" hash)
  string(REPLACE "/" "\\" device "/${file}")
  string(APPEND text "${device}\t${size}\t${hash}\n")
endforeach()
if(text STREQUAL "")
  message(FATAL_ERROR "${ROOT}: no files")
endif()
file(WRITE "${OUT}.part" "${text}")
file(RENAME "${OUT}.part" "${OUT}")
