#pragma once
// Where profile files are looked for.
#include <string>

// A name holding a backslash is returned unchanged; any other name is taken from the
// program's folder: the program file's path cut at its last backslash or slash, a
// backslash, and the name.
std::wstring MakeProgramRelativePath(const std::wstring& name);

// True when a file or folder matches the path.
bool FileExists(const std::wstring& path);
