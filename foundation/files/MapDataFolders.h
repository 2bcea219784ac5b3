#pragma once
// Whether a folder holds the data folders of a map installation. A trailing backslash or
// slash of the folder is ignored. The folder path and the appended name must stay below
// 260 characters; a name that does not fit counts as missing.
#include <string>

// "kwa", "db" and "maps" are all there (files or folders).
bool HasMapDataFolders(const std::wstring& folder);
// False only when both "kwa" and "maps" are there.
bool LacksMapDataFolders(const std::wstring& folder);
