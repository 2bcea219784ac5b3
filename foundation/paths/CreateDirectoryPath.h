#pragma once
#include <string>

// Creates the last level of the folder path (a trailing separator is dropped) unless a
// file or folder of that path exists; missing parents are not created. The path with a
// backslash appended ("\" for an empty path), or empty when creating failed.
std::wstring CreateDirectoryPath(const std::wstring& path);
std::wstring CreateDirectoryPath(const wchar_t* path);
