#pragma once
// A record of a paged name file (E area tree layout, see INameIndexOwner) by its file
// position: the page that holds it, the offset in that page and the record read there.
#include <cstdint>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/areas/AreaRecord.h"

class NameFileIterator {
public:
    NameFileIterator() = default;  // ended
    // Ended when the position is negative, its page cannot be loaded or the record there
    // is empty, does not fit its page or has no terminated text.
    NameFileIterator(const AreaTree& file, int32_t position);

    bool IsValid() const { return valid_; }
    int32_t Position() const { return position_; }
    uint32_t PageNumber() const { return page_; }
    uint32_t PageSize() const { return pageSize_; }
    uint32_t OffsetInPage() const { return offset_; }
    const AreaRecord& Record() const { return record_; }

private:
    AreaRecord record_;
    int32_t position_ = -1;
    uint32_t page_ = 0;
    uint32_t pageSize_ = 0;
    uint32_t offset_ = 0;
    bool valid_ = false;
};

// Page number x page size + offset in the page; -1 for an ended iterator and for position
// 0, which holds the file's list record and never an entry.
int32_t GetRecordFileOffset(const NameFileIterator& iterator);
