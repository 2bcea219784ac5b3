/*
 * Steps through records in file order by turning a record index into a block and an offset in it.
 * Block 0 holds the header, so data starts at block 1. SetBlock fetches the block and notes how
 * many of its bytes are usable, then PointAtRecord aims at the record, or ends the iterator when
 * the record does not fit. The page reference is held while the iterator points into its data, and
 * Reset drops both together.
 */
#include "engine/mapdb/records/FsrIterator.h"

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "engine/mapdb/records/FsrKeyComparator.h"

FsrIterator::FsrIterator() = default;
FsrIterator::~FsrIterator() = default;
FsrIterator::FsrIterator(const FsrIterator&) = default;
FsrIterator& FsrIterator::operator=(const FsrIterator&) = default;

FsrIterator::FsrIterator(const CachedFilePtr& file, const FsrRecordLayout& layout, uint32_t index,
                         const FsrKeyComparatorPtr& keepAlive)
    : file_(file), layout_(layout), keepAlive_(keepAlive) {
    if (!file_ || layout.recordsPerPage == 0 || layout.recordSize == 0 || index >= layout.recordCount) {
        Reset();
        return;
    }
    const uint32_t unit = file_->GetUnitLength();
    blocksPerUnit_ = 1;
    // One cached unit may span several pages. With 4096-byte pages and 65536-byte units,
    // blocksPerUnit_ is 16, so block 20 lies in unit 1 at offset 16384.
    if (layout.pageSize != 0 && unit > layout.pageSize) {
        blocksPerUnit_ = unit / layout.pageSize + (unit % layout.pageSize != 0 ? 1 : 0);
    }
    recordSize_ = layout.recordSize;
    index_ = index;
    SetBlock(1 + index / layout.recordsPerPage, false);
    PointAtRecord();
}

bool FsrIterator::IsValid() const { return page_ && record_ != nullptr; }

void FsrIterator::Reset() {
    page_ = nullptr;
    blockData_ = nullptr;
    blockAvailable_ = 0;
    record_ = nullptr;
    recordSize_ = 0;
    keepAlive_ = nullptr;
}

void FsrIterator::SetBlock(uint32_t n, bool create) {
    if (blockData_ != nullptr && n == block_) return;
    // Worked out before block_ is overwritten, because it compares the old unit with the new;
    // within one unit the held page is reused.
    const bool unitChanges = !page_ || n / blocksPerUnit_ != block_ / blocksPerUnit_;
    block_ = n;
    if (n >= file_->GetBlockCount()) {
        if (!create) {
            page_ = nullptr;
            blockData_ = nullptr;
            blockAvailable_ = 0;
            return;
        }
        if (!unitChanges) file_->SetBlockCount(n + 1);
    }
    if (unitChanges) page_ = file_->GetBlock(n / blocksPerUnit_);
    blockData_ = nullptr;
    blockAvailable_ = 0;
    if (!page_ || page_->Data() == nullptr) return;
    // A unit shorter than it should be (a truncated mapped file) ends the page early.
    const uint64_t offset = static_cast<uint64_t>(n % blocksPerUnit_) * layout_.pageSize;
    const uint64_t unit = file_->GetUnitLength();
    if (offset >= unit) return;
    blockData_ = page_->Data() + offset;
    blockAvailable_ = static_cast<uint32_t>(unit - offset < layout_.pageSize ? unit - offset : layout_.pageSize);
}

void FsrIterator::PointAtRecord() {
    const uint64_t at = static_cast<uint64_t>(index_ % layout_.recordsPerPage) * layout_.recordSize;
    if (blockData_ == nullptr || at + layout_.recordSize > blockAvailable_) {
        Reset();
        return;
    }
    record_ = blockData_ + at;
    recordSize_ = layout_.recordSize;
}

void FsrIterator::Next() {
    if (!IsValid()) return;
    if (index_ + 1 >= layout_.recordCount) {
        Reset();
        return;
    }
    ++index_;
    // Records do not cross pages, so only an index that is a multiple of recordsPerPage needs
    // another block.
    if (index_ % layout_.recordsPerPage != 0) {
        PointAtRecord();
        return;
    }
    SetBlock(block_ + 1, false);
    PointAtRecord();
}

uint32_t FsrIterator::RecordsOnPage() const {
    if (blockData_ == nullptr || block_ == 0 || layout_.recordSize == 0) return 0;
    const uint64_t before = static_cast<uint64_t>(block_ - 1) * layout_.recordsPerPage;
    if (before >= layout_.recordCount) return 0;
    // With 25 records at 10 a page, block 3 has 20 before it and holds 5, or fewer if the block is
    // cut short.
    uint64_t count = layout_.recordCount - before;
    if (count > layout_.recordsPerPage) count = layout_.recordsPerPage;
    const uint64_t fit = blockAvailable_ / layout_.recordSize;
    return static_cast<uint32_t>(count < fit ? count : fit);
}

// The index i must be below RecordsOnPage().
const uint8_t* FsrIterator::RecordOnPage(uint32_t i) const {
    return blockData_ + static_cast<size_t>(i) * layout_.recordSize;
}
