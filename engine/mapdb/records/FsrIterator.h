#pragma once
// A position in the records of a keyed record file. Record i lies in data page
// 1 + i / records per page; data page n lies in cached unit n / pages per unit (one page
// per unit for a block file, every page in the single unit of a mapped file). Copies
// share the loaded unit; an ended iterator holds no unit.
#include <cstdint>

#include "engine/mapdb/Forward.h"

struct FsrRecordLayout {
    uint32_t recordSize = 0;
    uint32_t recordsPerPage = 0;
    uint32_t pageSize = 0;
    uint32_t recordCount = 0;
};

class FsrIterator {
public:
    FsrIterator();  // ended
    // On the record with that index; ended when the index is not below the record count or
    // the record cannot be read. keepAlive is held for the iterator's lifetime.
    FsrIterator(const CachedFilePtr& file, const FsrRecordLayout& layout, uint32_t index,
                const FsrKeyComparatorPtr& keepAlive = FsrKeyComparatorPtr());
    ~FsrIterator();
    FsrIterator(const FsrIterator&);
    FsrIterator& operator=(const FsrIterator&);

    bool IsValid() const;
    // The following record; after the file's last record (or an unreadable page) ended.
    void Next();
    void Reset();

    const uint8_t* Record() const { return record_; }
    uint32_t RecordSize() const { return recordSize_; }
    uint32_t Index() const { return index_; }
    uint32_t PageNumber() const { return block_; }
    const FsrRecordLayout& Layout() const { return layout_; }
    // Records of the current page that exist and lie inside the loaded bytes.
    uint32_t RecordsOnPage() const;
    // Record i of the current page (i below RecordsOnPage).
    const uint8_t* RecordOnPage(uint32_t i) const;

private:
    // Makes page n current; without create, a page at or past the file's block count
    // releases the unit.
    void SetBlock(uint32_t n, bool create);
    // Points at record index_ of the current page, or ends the iterator.
    void PointAtRecord();

    // The file is declared first so that it is released after the page, which still
    // reaches its file when it goes.
    CachedFilePtr file_;
    FsrPagePtr page_;
    uint32_t block_ = 0;
    const uint8_t* blockData_ = nullptr;
    uint32_t blockAvailable_ = 0;  // bytes of the page inside the loaded unit
    uint32_t blocksPerUnit_ = 1;
    const uint8_t* record_ = nullptr;
    uint32_t recordSize_ = 0;
    uint32_t index_ = 0;
    FsrRecordLayout layout_;
    FsrKeyComparatorPtr keepAlive_;
};
