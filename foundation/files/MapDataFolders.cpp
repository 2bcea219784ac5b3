/*
 * Tests a folder for a fixed set of names by searching for each one. The two public functions are
 * not opposites: only the first asks for "db", so a folder with "kwa" and "maps" alone gives false
 * from both.
 */
#include "foundation/files/MapDataFolders.h"

#include <initializer_list>

#include "platform/files/File.h"

namespace {

constexpr size_t kMaxPath = 260;

// Stops at the first missing name.
bool HasAll(const std::wstring& folder, std::initializer_list<const wchar_t*> names) {
    std::wstring base = folder;
    if (!base.empty() && (base.back() == L'\\' || base.back() == L'/')) base.pop_back();
    for (const wchar_t* name : names) {
        const std::wstring path = base + L"/" + name;
        // With "kwa", a base of 255 characters makes a path of 259 and is searched; 256 makes 260
        // and counts as missing.
        if (path.size() >= kMaxPath) return false;
        platform::FindData found;
        if (!platform::FindHandle::First(path, &found)) return false;
    }
    return true;
}

}  // namespace

bool HasMapDataFolders(const std::wstring& folder) { return HasAll(folder, {L"kwa", L"db", L"maps"}); }

bool LacksMapDataFolders(const std::wstring& folder) { return !HasAll(folder, {L"kwa", L"maps"}); }
