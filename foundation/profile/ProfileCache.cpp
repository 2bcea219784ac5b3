#include "foundation/profile/ProfileCache.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "foundation/files/TextFile.h"
#include "foundation/profile/ProfileSyntax.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr size_t kMaxCachedFiles = 4;
// Larger files are scanned per call rather than kept.
constexpr uint64_t kMaxCachedFileBytes = 1024 * 1024;

void FoldInto(const std::wstring& text, std::wstring& folded) {
    folded.assign(text);
    for (wchar_t& c : folded) c = platform::FoldCase(c);
}

std::wstring Folded(const std::wstring& text) {
    std::wstring folded;
    FoldInto(text, folded);
    return folded;
}


}  // namespace

struct ProfileCache::Entry {
    using Keys = std::unordered_map<std::wstring, std::wstring>;  // folded key -> value
    // The same device path names another file under another device root.
    std::string root;
    std::wstring path;
    platform::FileIdentity identity;
    std::unordered_map<std::wstring, Keys> sections;  // folded name -> first section of it

    bool Names(const std::string& otherRoot, const std::wstring& otherPath) const {
        return path == otherPath && root == otherRoot;
    }

    // Reads the whole file as the scan would meet it; false when it cannot be opened.
    bool Load(const std::wstring& path) {
        std::unique_ptr<TextFile> file = TextFile::Open(path, TextFile::Mode::Read);
        if (!file) return false;
        std::wstring line;
        std::wstring name;
        std::wstring lineKey;
        std::wstring lineValue;
        Keys* current = nullptr;
        while (file->ReadLine(line, kProfileLineChars)) {
            // Any "[" line ends a section; only the first header of a name opens one.
            if (StartsProfileSection(line)) {
                current = nullptr;
                if (ParseProfileHeader(line, name)) {
                    auto [it, added] = sections.try_emplace(Folded(name));
                    if (added) current = &it->second;
                }
                continue;
            }
            if (current != nullptr && ParseProfileKeyLine(line, lineKey, lineValue)) {
                current->try_emplace(Folded(lineKey), std::move(lineValue));
            }
        }
        return true;
    }
};

ProfileCache& ProfileCache::Instance() {
    static ProfileCache cache;
    return cache;
}

ProfileCache::ProfileCache() = default;
ProfileCache::~ProfileCache() = default;

ProfileCache::Entry* ProfileCache::Current(const std::wstring& path, Result& failure) {
    failure = Result::Unavailable;
    // A name with wildcards is no one file.
    if (path.find_first_of(L"*?") != std::wstring::npos) return nullptr;
    const std::string root = platform::GetDeviceRoot();
    size_t index = 0;
    while (index < entries_.size() && !entries_[index]->Names(root, path)) ++index;

    // One stat of the name that opens, not a listing of its folder: this runs per key.
    platform::FindData found;
    platform::FileIdentity identity;
    if (!platform::GetEntryStatus(path, &found, &identity) || found.isDirectory) {
        if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        failure = Result::Missing;  // as a file that does not open
        return nullptr;
    }
    if (index < entries_.size()) {
        if (entries_[index]->identity == identity) {
            std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(index),
                        entries_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
            return entries_.front().get();
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (found.size > kMaxCachedFileBytes) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->root = root;
    entry->path = path;
    entry->identity = identity;
    // A change while it is read shows in the file's identity at the next lookup.
    if (!entry->Load(path)) {
        failure = Result::Missing;
        return nullptr;
    }
    if (entries_.size() >= kMaxCachedFiles) entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(entry));
    return entries_.front().get();
}

ProfileCache::Result ProfileCache::Find(const std::wstring& path, const std::wstring& section,
                                        const std::wstring& key, std::wstring& value) {
    RecursiveLockGuard guard(lock_);
    Result failure = Result::Unavailable;
    Entry* entry = Current(path, failure);
    if (entry == nullptr) return failure;
    if (section.empty() || key.empty()) return Result::Missing;
    FoldInto(section, foldedSection_);
    const auto named = entry->sections.find(foldedSection_);
    if (named == entry->sections.end()) return Result::Missing;
    FoldInto(key, foldedKey_);
    const auto keyed = named->second.find(foldedKey_);
    if (keyed == named->second.end()) return Result::Missing;
    value = keyed->second;
    return Result::Found;
}

void ProfileCache::Forget(const std::wstring& path) {
    RecursiveLockGuard guard(lock_);
    const std::string root = platform::GetDeviceRoot();
    std::erase_if(entries_, [&](const std::unique_ptr<Entry>& entry) { return entry->Names(root, path); });
}

void ProfileCache::Clear() {
    RecursiveLockGuard guard(lock_);
    entries_.clear();
}

size_t ProfileCache::GetFileCount() {
    RecursiveLockGuard guard(lock_);
    return entries_.size();
}
