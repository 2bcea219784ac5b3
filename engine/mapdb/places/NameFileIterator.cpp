/*
 * Turns a file position into the record stored there, and an iterator back into its position. The
 * constructor splits the position by the page size: with 4096-byte pages, position 8200 is page 2,
 * offset 8. Members are set only once the record has parsed, so a failure on the way leaves the
 * ended state.
 */
#include "engine/mapdb/places/NameFileIterator.h"

#include <limits>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/cache/FsrPage.h"

NameFileIterator::NameFileIterator(const AreaTree& file, int32_t position) {
    const uint32_t pageSize = file.GetPageSize();
    if (position < 0 || pageSize == 0) return;
    const auto at = static_cast<uint32_t>(position);
    FsrPagePtr hold;
    uint32_t available = 0;
    const uint8_t* data = file.LoadPage(at / pageSize, hold, available);
    AreaRecord record;
    if (data == nullptr || !AreaRecord::Parse(data, available, at % pageSize, false, record)) return;
    record.page = hold;
    record_ = std::move(record);
    position_ = position;
    page_ = at / pageSize;
    pageSize_ = pageSize;
    offset_ = at % pageSize;
    valid_ = true;
}

int32_t GetRecordFileOffset(const NameFileIterator& iterator) {
    if (!iterator.IsValid()) return -1;
    // The product is formed in 64 bits so that it cannot wrap before the range check below.
    const uint64_t offset = static_cast<uint64_t>(iterator.PageNumber()) * iterator.PageSize() + iterator.OffsetInPage();
    if (offset == 0 || offset > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return -1;
    return static_cast<int32_t>(offset);
}
