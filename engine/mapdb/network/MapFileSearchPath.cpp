/*
 * Holds one process-wide folder list behind a mutex and falls back on it when a file does not open
 * at its own path. The search runs over a copy of the list, so the lock is not held while files
 * are opened.
 */
#include "engine/mapdb/network/MapFileSearchPath.h"

#include <mutex>

#include "engine/mapdb/network/IMapFileStream.h"

namespace {

std::mutex& FoldersLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::wstring>& Folders() {
    static std::vector<std::wstring> folders;
    return folders;
}

}  // namespace

void SetMapDataFolders(std::vector<std::wstring> folders) {
    const std::lock_guard<std::mutex> hold(FoldersLock());
    Folders() = std::move(folders);
}

std::vector<std::wstring> GetMapDataFolders() {
    const std::lock_guard<std::mutex> hold(FoldersLock());
    return Folders();
}

std::wstring MapFileNameOf(const std::wstring& path) {
    // C:\data\a.map gives a.map; a path ending in a backslash gives an empty name, and a forward
    // slash does not separate.
    const size_t at = path.find_last_of(L"\\:");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

bool OpenWithSearchPath(IMapFileStream& stream, const std::wstring& path, int mode) {
    if (OpenPath(stream, path, mode)) return true;
    const std::wstring name = MapFileNameOf(path);
    for (const std::wstring& folder : GetMapDataFolders()) {
        if (OpenPath(stream, folder + L"\\" + name, mode)) return true;
    }
    return false;
}
