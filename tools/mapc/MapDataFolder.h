#pragma once
// The map compiler's default tables and styles (data/map of the checkout it was built from).
// The folder is compiled into one small source generated in the build folder, so that
// main.cpp names no absolute path and stays a compiler-cache hit in a clone elsewhere.

namespace mapc {

const char* MapDataFolder();

}  // namespace mapc
