#pragma once
// A cursor on the records of one key in an extended keyed record file. It holds the page
// of the current record; Next moves along the page's chain and onto the following page.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/records/FsrCursor.h"
#include "engine/mapdb/records/PageSlice.h"

class FsxCursor {
public:
    FsxCursor() = default;  // invalid
    // On the record at offset of the page; the file gives the following pages to Next.
    FsxCursor(const CachedFilePtr& file, uint32_t pageSize, uint32_t pageCount, uint32_t pageNumber,
              const PageSlice& slice, size_t offset, const FsrKeyComparatorPtr& comparator, const FsrKeyBuffer& key);

    bool IsValid() const { return slice_.page && data_ != nullptr; }
    // The next record with the same key, or invalid.
    void Next();
    const uint8_t* Data() const { return data_; }
    uint32_t Length() const { return length_; }
    uint32_t PageNumber() const { return pageNumber_; }

    // The record at offset of a page's chain: false at the chain's end (a zero length) or
    // where a length word or record would pass the page.
    static bool RecordAt(const PageSlice& slice, size_t offset, const uint8_t*& data, uint32_t& length);

private:
    void Invalidate();

    CachedFilePtr file_;
    uint32_t pageSize_ = 0;
    uint32_t pageCount_ = 0;
    uint32_t pageNumber_ = 0;
    PageSlice slice_;
    size_t offset_ = 0;
    const uint8_t* data_ = nullptr;
    uint32_t length_ = 0;
    FsrKeyComparatorPtr comparator_;
    FsrKeyBuffer key_;
};
