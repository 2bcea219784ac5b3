#pragma once
// Path texts of the archive file system: archive paths and mount points are compared
// upper-cased, and entry names are hashed in their upper-cased 8-bit form.
#include <string>

// Upper-cases every character that has an upper-case form in the device's 8-bit code
// page (ASCII, Latin-1 letters, and the few Latin Extended-A letters of Windows-1252);
// every other character is kept.
wchar_t SfsUpperChar(wchar_t c);
// The whole text upper-cased, with every "/" turned into "\".
std::wstring SfsUpperCase(std::wstring text);

// Upper-cased, with a trailing backslash when not empty and not ending in one.
std::wstring SfsNormalizeMountPoint(const wchar_t* mountPoint);

// The path up to, not including, its last backslash or slash; the whole path when it
// has neither.
std::wstring SfsFolderOf(const std::wstring& path);
