#include "platform/files/DevicePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace platform {
namespace {

constexpr const char* kRootVariable = "QELMO_DEVICE_ROOT";

std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}
std::string& RootStorage() {
    static std::string root;
    return root;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StatPath(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0; }

// The entry of `dir` named `name`: the exact name when present, else the first
// case-insensitive match in byte order (so the pick does not depend on readdir order).
// `st` gets the entry's status (mode 0 when it cannot be read, as for a dangling link).
std::optional<std::string> FindEntry(const std::string& dir, const std::wstring& name, struct stat* st) {
    const std::string exact = WideToUtf8(name);
    if (StatPath(dir + "/" + exact, st)) return exact;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(d)) {
        std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        if (!EqualsNoCase(Utf8ToWide(entry), name)) continue;
        if (!best || entry < *best) best = std::move(entry);
    }
    ::closedir(d);
    if (best && !StatPath(dir + "/" + *best, st)) st->st_mode = 0;
    return best;
}

}  // namespace

void SetDeviceRoot(const std::string& linuxFolder) {
    std::lock_guard<std::mutex> lock(RootMutex());
    std::string root = linuxFolder;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    RootStorage() = root;
}

std::string GetDeviceRoot() {
    {
        std::lock_guard<std::mutex> lock(RootMutex());
        if (!RootStorage().empty()) return RootStorage();
    }
    const char* env = std::getenv(kRootVariable);
    std::string root = env ? env : "";
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

std::vector<std::wstring> SplitDevicePath(const std::wstring& devicePath) {
    std::vector<std::wstring> parts;
    std::wstring current;
    for (wchar_t c : devicePath) {
        if (IsSeparator(c)) {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

std::optional<std::string> ResolveDevicePath(const std::wstring& devicePath, bool forCreate) {
    const std::string root = GetDeviceRoot();
    struct stat st;
    if (root.empty() || !StatPath(root, &st) || !S_ISDIR(st.st_mode)) {
        SetLastError(kErrorPathNotFound);
        return std::nullopt;
    }
    std::vector<std::wstring> parts;
    for (auto& part : SplitDevicePath(devicePath)) {
        if (part == L".") continue;
        // ".." would lead out of the device root; the device has no such component.
        if (part == L".." || part.find(L'\0') != std::wstring::npos) {
            SetLastError(kErrorInvalidName);
            return std::nullopt;
        }
        parts.push_back(std::move(part));
    }
    std::string path = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::optional<std::string> entry = FindEntry(path, parts[i], &st);
        if (!entry) {
            if (!last) {
                SetLastError(kErrorPathNotFound);
                return std::nullopt;
            }
            if (!forCreate) {
                SetLastError(kErrorFileNotFound);
                return std::nullopt;
            }
            return path + "/" + WideToUtf8(parts[i]);
        }
        path += "/" + *entry;
        if (!last && !S_ISDIR(st.st_mode)) {
            SetLastError(kErrorPathNotFound);
            return std::nullopt;
        }
    }
    return path;
}

bool MatchesDevicePattern(const std::wstring& pattern, const std::wstring& name) {
    if (pattern == L"*.*" || pattern == L"*") return true;
    // Greedy match with backtracking to the last '*'.
    size_t p = 0, n = 0;
    size_t starP = std::wstring::npos, starN = 0;
    while (n < name.size()) {
        // '*' first: a name may itself hold a '*' (Linux allows it), which must not be
        // taken as a literal match of the wildcard.
        if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == L'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::wstring::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') ++p;
    return p == pattern.size();
}

}  // namespace platform
