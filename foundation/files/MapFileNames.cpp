/*
 * Tells map archives by their extension and collects them from folder trees. The name tests all go
 * through HasFileExtension, which looks at the archive header only on request. The tree search
 * passes its start folder to Walk, which recurses and applies the same test with the header check
 * on. FindFirstFileWithExtension stands apart: it looks in one folder and trusts the pattern
 * match.
 */
#include "foundation/files/MapFileNames.h"

#include <algorithm>
#include <memory>

#include "foundation/sfs/SfsArchive.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr wchar_t kMapExtension[] = L"map";
constexpr wchar_t kOverviewExtension[] = L"ovm";
// Folder trees deeper than this are not followed (links can make them endless).
constexpr int kMaxDepth = 32;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring Join(const std::wstring& folder, const std::wstring& name) {
    if (!folder.empty() && IsSeparator(folder.back())) return folder + name;
    return folder + L"\\" + name;
}

// Lists one folder completely, then adds its matching files, then descends. Within a folder the
// files come before those of its subfolders, each group in sorted order, whatever order the search
// returns.
void Walk(const std::wstring& folder, const std::wstring& ext, std::vector<std::wstring>& list, int depth) {
    platform::FindData found;
    std::vector<std::wstring> files;
    std::vector<std::wstring> folders;
    std::unique_ptr<platform::FindHandle> search = platform::FindHandle::First(Join(folder, L"*"), &found);
    for (bool more = search != nullptr; more; more = search->Next(&found)) {
        // Following "." or ".." would walk the same folders again.
        if (found.name == L"." || found.name == L"..") continue;
        (found.isDirectory ? folders : files).push_back(found.name);
    }
    // Ends the search before the recursion, so a deep tree does not hold one open search per
    // level.
    search.reset();
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    const std::wstring pattern = L"*." + ext;
    for (const std::wstring& name : files) {
        if (!platform::MatchesDevicePattern(pattern, name)) continue;
        const std::wstring full = Join(folder, name);
        // The cheap name pattern has already passed; this repeats the extension test on the full
        // path and adds the header check.
        if (HasFileExtension(full, true, ext)) list.push_back(full);
    }
    if (depth >= kMaxDepth) return;
    for (const std::wstring& name : folders) Walk(Join(folder, name), ext, list, depth + 1);
}

}  // namespace

bool HasFileExtension(const std::wstring& path, bool checkArchive, const std::wstring& ext) {
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos) return false;
    // "a.b.MAP" compares "MAP" with ext, without the dot, so ext must be passed as "map" and not
    // ".map".
    if (!platform::EqualsNoCase(path.substr(dot + 1), ext)) return false;
    // The file is touched only after its extension has matched.
    return !checkArchive || SFS_IsArchive(path.c_str());
}

bool IsMapFileName(const std::wstring& path, bool checkArchive) {
    return HasFileExtension(path, checkArchive, kMapExtension);
}

bool IsOverviewMapFileName(const std::wstring& path, bool checkArchive) {
    return HasFileExtension(path, checkArchive, kOverviewExtension);
}

bool FindFilesWithExtension(const wchar_t* folder, std::vector<std::wstring>& list, const std::wstring& ext) {
    if (folder == nullptr) return false;
    std::wstring path = folder;
    // Judged by name alone, without the header check, so the file itself need not be a valid
    // archive, or exist, for its folder to be searched.
    if (IsMapFileName(path, false)) {
        const size_t cut = path.find_last_of(L"\\/");
        path = cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
    }
    // A path that is just one separator is kept, since it names the root.
    if (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
    Walk(path, ext, list, 0);
    return !list.empty();
}

bool FindMapFiles(const wchar_t* folder, std::vector<std::wstring>& list) {
    return FindFilesWithExtension(folder, list, kMapExtension);
}

std::wstring FindFirstFileWithExtension(const std::wstring& folder, const std::wstring& ext) {
    platform::FindData found;
    auto handle = platform::FindHandle::First(folder + L"\\*." + ext, &found);
    if (!handle) return {};
    // First has already filled found, so the entry is examined before Next overwrites it.
    do {
        if (!found.isDirectory) return folder + L"\\" + found.name;
    } while (handle->Next(&found));
    return {};
}
