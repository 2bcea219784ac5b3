#pragma once
// Where the build put the stand-in library and its copy without CeFindAllFiles.
namespace desktoptest {
const char* StandInLibrary();
const char* LackingStandInLibrary();
}  // namespace desktoptest
