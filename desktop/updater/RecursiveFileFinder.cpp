#include "desktop/updater/RecursiveFileFinder.h"

#include <algorithm>
#include <utility>

#include "platform/files/DevicePath.h"

RecursiveFileFinder::RecursiveFileFinder(ILocalFiles& files, std::wstring root, std::wstring pattern, bool recursive)
    : files_(files), root_(std::move(root)), pattern_(std::move(pattern)), recursive_(recursive) {}

void RecursiveFileFinder::Enter(const std::wstring& folder) {
    Level level;
    level.folder = folder;
    std::vector<LocalEntry> entries;
    if (!files_.ListFolder(folder, &entries)) incomplete_ = true;
    std::sort(entries.begin(), entries.end(),
              [](const LocalEntry& a, const LocalEntry& b) { return a.name < b.name; });
    for (LocalEntry& entry : entries) {
        if (entry.folder && !entry.link && recursive_ && entry.name.rfind(L".", 0) != 0) {
            level.subFolders.push_back(folder + L"/" + entry.name);
        }
        if (platform::MatchesDevicePattern(pattern_, entry.name)) level.entries.push_back(std::move(entry));
    }
    stack_.push_back(std::move(level));
}

bool RecursiveFileFinder::Next(Found* out) {
    if (!started_) {
        started_ = true;
        if (!files_.IsFolder(root_)) return false;
        Enter(root_);
    }
    while (!stack_.empty()) {
        Level& level = stack_.back();
        if (level.nextEntry < level.entries.size()) {
            out->folder = level.folder;
            out->entry = level.entries[level.nextEntry++];
            return true;
        }
        if (level.nextSubFolder < level.subFolders.size()) {
            const std::wstring next = level.subFolders[level.nextSubFolder++];
            Enter(next);
            continue;
        }
        stack_.pop_back();
    }
    return false;
}
