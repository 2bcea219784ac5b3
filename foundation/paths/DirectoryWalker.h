#pragma once
// Walks the matches of a file pattern in a folder and, when recursive, in its subfolders,
// depth first: the files of a folder before those of its subfolders, subfolders in the
// order the platform lists them. Matches include folders whose names fit the pattern;
// callers skip them by the directory flag.
#include <memory>
#include <string>
#include <vector>

#include "platform/files/File.h"

class DirectoryWalker {
public:
    // Finds the first match. A missing root, or a root that is a file, yields no match at
    // all; an empty root is the device root.
    DirectoryWalker(const std::wstring& root, const std::wstring& pattern, bool recursive);
    ~DirectoryWalker();  // closes every open search
    DirectoryWalker(const DirectoryWalker&) = delete;
    DirectoryWalker& operator=(const DirectoryWalker&) = delete;

    // True while there is a current match.
    bool IsValid() const { return search_ != nullptr; }
    // The next match; false when there is none.
    [[nodiscard]] bool Next();

    const platform::FindData& Current() const { return current_; }
    // The device path of the current match.
    std::wstring CurrentPath() const;

private:
    struct FolderEntry {
        std::unique_ptr<platform::FindHandle> siblings;  // the search that found this folder (none for the root)
        std::wstring path;
    };

    bool SearchFolder();
    bool MoveToNextFolder();
    bool NextSubfolder(platform::FindHandle& search, platform::FindData& data);

    std::wstring pattern_;
    bool recursive_ = false;
    std::vector<FolderEntry> folders_;
    std::unique_ptr<platform::FindHandle> search_;
    platform::FindData current_;
};
