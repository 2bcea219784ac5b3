/*
 * Walks a folder tree with an explicit stack, each entry holding a folder's path and the open
 * search that found it. SearchFolder looks for pattern matches in the top folder; once those run
 * out, Next calls MoveToNextFolder to change the top and searches again.
 */
#include "foundation/paths/DirectoryWalker.h"

namespace {

// Skipping "." and ".." keeps the walk from circling; other folders starting with a dot are left
// out as well.
bool IsWalkable(const platform::FindData& data) { return data.isDirectory && !data.name.empty() && data.name[0] != L'.'; }

}  // namespace

DirectoryWalker::DirectoryWalker(const std::wstring& root, const std::wstring& pattern, bool recursive)
    : pattern_(pattern), recursive_(recursive) {
    // Leaves the stack empty and no search open, so the walker is invalid from the start.
    if (!root.empty() && !platform::DirectoryExists(root)) return;
    folders_.push_back(FolderEntry{nullptr, root});
    (void)SearchFolder();
}

DirectoryWalker::~DirectoryWalker() = default;

std::wstring DirectoryWalker::CurrentPath() const {
    if (!IsValid() || folders_.empty()) return std::wstring();
    return folders_.back().path + L"\\" + current_.name;
}

// Searches the current folder and, when recursive, the following folders until one has
// a match.
bool DirectoryWalker::SearchFolder() {
    while (!folders_.empty()) {
        search_ = platform::FindHandle::First(folders_.back().path + L"\\" + pattern_, &current_);
        if (search_) return true;
        if (!recursive_ || !MoveToNextFolder()) return false;
    }
    return false;
}

bool DirectoryWalker::Next() {
    if (!search_) return false;
    if (search_->Next(&current_)) return true;
    search_.reset();
    if (!recursive_ || !MoveToNextFolder()) return false;
    return SearchFolder();
}

bool DirectoryWalker::NextSubfolder(platform::FindHandle& search, platform::FindData& data) {
    while (search.Next(&data)) {
        if (IsWalkable(data)) return true;
    }
    return false;
}

bool DirectoryWalker::MoveToNextFolder() {
    if (folders_.empty()) return false;
    // Descend into the first subfolder of the current folder.
    platform::FindData data;
    const std::wstring current = folders_.back().path;
    auto children = platform::FindHandle::First(current + L"\\*", &data);
    // First has already delivered one entry in `data`, which must be checked before NextSubfolder
    // moves past it.
    if (children && (IsWalkable(data) || NextSubfolder(*children, data))) {
        folders_.push_back(FolderEntry{std::move(children), current + L"\\" + data.name});
        return true;
    }
    // Otherwise the next sibling, climbing while a level is exhausted.
    while (!folders_.empty()) {
        FolderEntry& entry = folders_.back();
        if (entry.siblings && NextSubfolder(*entry.siblings, data)) {
            // The parent is the entry below. It exists because only the root lacks a sibling
            // search; the root is popped instead, which ends the walk.
            entry.path = folders_[folders_.size() - 2].path + L"\\" + data.name;
            return true;
        }
        folders_.pop_back();
    }
    return false;
}
