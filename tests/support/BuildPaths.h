#pragma once
// Folders of this checkout and of its build, for tests that read files of the source tree
// or leave files behind for a person to look at. They are compiled into one small source
// generated in the build folder, so no other object names an absolute path and every
// other object stays a compiler-cache hit in a clone elsewhere.

namespace testsupport {

const char* SourceFolder();  // the repository root
const char* BuildFolder();   // the build folder (CMake's binary dir)
const char* GuiDataFolder();       // data/gui: the dialog and resource sources
const char* GuidanceDataFolder();  // data/guidance: the guidance archive's sources
const char* QelmoProgram();        // the program's executable (linked into its own suite only)

}  // namespace testsupport
