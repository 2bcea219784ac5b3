#pragma once
// The dialog table: which file holds each dialog and the object ID of its root object,
// read once at start-up from the file the resolution configuration names. CMyGUI answers
// the lookups.
#include <array>
#include <cstdint>

#include "foundation/strings/CGUIString.h"

class CDialogManager {
public:
    static constexpr int32_t kEntryCount = 157;
    static constexpr int32_t kFileVersion = 1;

    struct Entry {
        int32_t dialogId = -1;
        CGUIString fileName;
        int32_t objectHandle = 0;
    };
    using Table = std::array<Entry, kEntryCount>;

    // Reads all 157 entries. A file that does not open, has another version or ends before
    // the last entry logs and throws CGUIException.
    static void ReadDialogFilenames(const CGUIString& fileName);
    // Every entry empty again (at exit, and between tests).
    static void Clear();
    static const Table& GetTable();
};
