/*
 * Ensures that a folder path exists and returns it ready for a file name to be appended.
 */
#include "foundation/paths/CreateDirectoryPath.h"

#include "foundation/errors/DebugTrace.h"
#include "platform/files/File.h"

std::wstring CreateDirectoryPath(const std::wstring& path) {
    std::wstring folder = path;
    // Drops one separator at most, as the return adds a backslash: "maps/" comes back as "maps\".
    if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    if (!folder.empty() && !platform::FileExists(folder) && !platform::DirectoryExists(folder)) {
        if (!platform::CreateDirectory(folder)) {
            DebugTrace(L"Create directory %s failed with error %d\n", folder.c_str(), platform::GetLastError());
            return std::wstring();
        }
    }
    return folder + L"\\";
}

// A null path counts as empty and gives "\".
std::wstring CreateDirectoryPath(const wchar_t* path) { return CreateDirectoryPath(path ? std::wstring(path) : std::wstring()); }
