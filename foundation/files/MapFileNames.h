#pragma once
// Recognising map archives by extension (and, on request, by their archive header) and
// finding them in a folder tree.
#include <string>
#include <vector>

// True when the text from the last "." to the end is "." + ext, ignoring case, and, with
// checkArchive, the file carries a valid archive header. A path without "." is false.
bool HasFileExtension(const std::wstring& path, bool checkArchive, const std::wstring& ext);
bool IsMapFileName(const std::wstring& path, bool checkArchive);
bool IsOverviewMapFileName(const std::wstring& path, bool checkArchive);

// Appends every file below the folder (recursively) whose name ends in "." + ext and
// which is a valid archive; entries already in the list stay. The path of a ".map" file
// searches the folder that holds it. A null folder gives false; otherwise whether the
// list holds anything afterwards.
bool FindFilesWithExtension(const wchar_t* folder, std::vector<std::wstring>& list, const std::wstring& ext);
bool FindMapFiles(const wchar_t* folder, std::vector<std::wstring>& list);

// The folder, a backslash and the first file (not folder) matching "*." + ext in it, in
// name order; empty when there is none.
std::wstring FindFirstFileWithExtension(const std::wstring& folder, const std::wstring& ext);
