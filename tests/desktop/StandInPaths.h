#pragma once
// Where the build put the stand-in library, its copy without CeFindAllFiles, and the copier.
namespace desktoptest {
const char* StandInLibrary();
const char* LackingStandInLibrary();
// The update copier program and the helper placeholder beside it.
const char* UpdaterProgram();
const char* UpdaterHelper();
}  // namespace desktoptest
