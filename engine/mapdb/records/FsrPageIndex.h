#pragma once
// The first key of every data page, held in memory: a lookup finds the pages that can
// hold a key without reading any data page.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/mapdb/Forward.h"

class IDataFile;

struct FsrPageRange {
    uint32_t firstPage = 0;  // data pages, numbered from 1
    uint32_t lastPage = 0;
};

class FsrPageIndex {
public:
    // Reads count entries of entrySize bytes at offset, checked against the file's size.
    // 0 on success, else the error code: 4 cannot be positioned or read, 9000 no memory.
    [[nodiscard]] int Load(IDataFile& file, uint64_t offset, uint32_t entrySize, uint32_t count, bool scrambled);
    void Clear();

    // The data pages that may hold the key; false when the key sorts below the first entry.
    [[nodiscard]] bool FindPages(const uint8_t* key, size_t keyLength, const FsrKeyComparator& comparator,
                                 FsrPageRange& range) const;

    uint32_t Count() const { return count_; }
    uint32_t EntrySize() const { return entrySize_; }

private:
    int CompareEntry(const uint8_t* key, size_t keyLength, const FsrKeyComparator& comparator, uint32_t entry) const;

    std::unique_ptr<uint8_t[]> bytes_;
    uint32_t entrySize_ = 0;
    uint32_t count_ = 0;
};
