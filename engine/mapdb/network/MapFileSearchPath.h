#pragma once
// Map data files that are not where their path says are looked for by name in the
// configured data folders, in the order the folders were configured.
#include <string>
#include <vector>

class IMapFileStream;

// Process-wide; replaces the list.
void SetMapDataFolders(std::vector<std::wstring> folders);
std::vector<std::wstring> GetMapDataFolders();

// The file name after the last backslash or colon (the whole path without either).
std::wstring MapFileNameOf(const std::wstring& path);

// Closes the stream and opens the path; failing that, "<folder>\<file name>" in each data
// folder in turn until one opens. Returns IsOpen.
[[nodiscard]] bool OpenWithSearchPath(IMapFileStream& stream, const std::wstring& path, int mode);
