#pragma once
// A depth-first walk over a PC folder: in each folder first all its entries that match the
// pattern (sorted by name), then each sub-folder in turn, walked whole. Sub-folders whose
// name begins with "." and links to folders are returned but not entered, so a link loop
// ends.
#include <string>
#include <vector>

#include "desktop/updater/ILocalFiles.h"

class RecursiveFileFinder {
public:
    struct Found {
        std::wstring folder;  // the host path of the folder that holds the entry
        LocalEntry entry;
    };

    RecursiveFileFinder(ILocalFiles& files, std::wstring root, std::wstring pattern = L"*", bool recursive = true);

    // The next entry; false at the end. The walk starts only when the root is a folder.
    bool Next(Found* out);
    // A folder on the way could not be read (its entries are missing from the walk).
    bool Incomplete() const { return incomplete_; }
    size_t RootLength() const { return root_.size(); }

private:
    struct Level {
        std::wstring folder;
        std::vector<LocalEntry> entries;
        size_t nextEntry = 0;
        std::vector<std::wstring> subFolders;
        size_t nextSubFolder = 0;
    };
    void Enter(const std::wstring& folder);

    ILocalFiles& files_;
    std::wstring root_;
    std::wstring pattern_;
    bool recursive_;
    bool started_ = false;
    bool incomplete_ = false;
    std::vector<Level> stack_;
};
