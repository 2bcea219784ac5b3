/*
 * Maps entry indexes to pages cut from blocks that outlive a single search. Init sets the budget
 * and an all-null page array; the first lookup on a page takes the next one from the blocks,
 * allocating only when they run out. Any change to the size or storage of the page array must be
 * followed by SyncPageArray, or the inline lookup reads old values. Block memory is returned only
 * by Release.
 */
#include "engine/routing/search/LabelTable.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/routing/search/PageAllocationLock.h"

LabelTable::~LabelTable() { Release(); }

bool LabelTable::Init(uint32_t budgetKb, uint32_t entryCount) {
    FreeAllPages();
    // A page is 4 KB, so 384 KB gives 96 pages; a budget below 4 KB still gives one.
    const uint32_t pages = budgetKb / 4;
    budget_ = static_cast<uint16_t>(pages == 0 ? 1 : std::min<uint32_t>(pages, 0xFFFF));
    entryCount_ = entryCount;
    // 1000 entries need 2 pages; an exact multiple such as 1024 gets one more, 3.
    pageCount_ = (entryCount >> kPageShift) + 1;
    if (entryCount == 0) {
        pages_.clear();
        SyncPageArray();
        return true;
    }
    // Old page pointers must go before the resize, which sets only added elements to null.
    std::fill(pages_.begin(), pages_.end(), nullptr);
    PageAllocationLock lock;
    try {
        pages_.resize(pageCount_);
    } catch (const std::bad_alloc&) {
        pages_.clear();
        pageCount_ = 0;
        SyncPageArray();
        return false;
    }
    SyncPageArray();
    return true;
}

// Only rewinds the hand-out position. The pointers in pages_ are left to the callers to clear, and
// used entries are cleared when their page is handed out again.
void LabelTable::FreeAllPages() {
    nextBlock_ = 0;
    nextPage_ = 0;
    inUse_ = 0;
}

LabelEntry* LabelTable::GetEntryOnNewPage(uint32_t index) {
    const uint32_t page = index >> kPageShift;
    if (page >= pageCount_ || page >= pages_.size()) return LabelEntry::Exhausted();
    LabelEntry* entries = pages_[page];
    if (entries == nullptr) {
        entries = NewPage(page);
        if (entries == nullptr) return LabelEntry::Exhausted();
    }
    // Index 1000 is entry 488 of page 1.
    return entries + (index & (kPageEntries - 1));
}

LabelEntry* LabelTable::NewPage(uint32_t page) {
    if (inUse_ + 1u > budget_) return nullptr;
    // Passes over blocks whose pages are all handed out in this search.
    while (nextBlock_ < blocks_.size() && nextPage_ == blocks_[nextBlock_].count) {
        ++nextBlock_;
        nextPage_ = 0;
    }
    if (nextBlock_ == blocks_.size()) {
        PageAllocationLock lock;
        // With a budget of 96 pages and 90 in use, the new block gets 6 pages, not 16.
        uint32_t count = std::min<uint32_t>(kBlockPages, budget_ - inUse_);
        LabelEntry* block = new (kPageAlignment, std::nothrow) LabelEntry[count * kPageEntries];
        // When memory is short, a single page is tried before giving up.
        if (block == nullptr && count > 1) {
            count = 1;
            block = new (kPageAlignment, std::nothrow) LabelEntry[kPageEntries];
        }
        if (block == nullptr) return nullptr;
        Block owned{std::unique_ptr<LabelEntry[], BlockDelete>(block), count, 0};
        try {
            blocks_.push_back(std::move(owned));
        } catch (const std::bad_alloc&) {
            return nullptr;  // owned still holds the block and frees it
        }
        nextPage_ = 0;
    }
    Block& block = blocks_[nextBlock_];
    LabelEntry* entries = block.entries.get() + size_t{nextPage_} * kPageEntries;
    // The used mark survives from search to search: if 5 pages were handed out before, pages 0 to
    // 4 are cleared here and page 5 raises the mark to 6.
    if (nextPage_ < block.used) {
        std::fill_n(entries, kPageEntries, LabelEntry{});
    } else {
        block.used = nextPage_ + 1;
    }
    ++nextPage_;
    // The inline lookup sees this at once, as pageArray_ points to the same storage.
    pages_[page] = entries;
    ++inUse_;
    return entries;
}

void LabelTable::Recycle() {
    FreeAllPages();
    pages_.clear();
    SyncPageArray();
}

void LabelTable::Release() {
    if (!pages_.empty() || !blocks_.empty()) {
        PageAllocationLock lock;
        pages_.clear();
        blocks_.clear();
    }
    FreeAllPages();
    SyncPageArray();
}

void LabelTable::MoveTo(LabelTable& target) {
    if (&target == this) return;
    // Empties target's page array first, so that the swap leaves this table without entries.
    // Blocks only change owner, so entry pointers into them stay valid.
    target.Recycle();
    std::swap(pages_, target.pages_);
    std::swap(blocks_, target.blocks_);
    target.nextBlock_ = std::exchange(nextBlock_, 0);
    target.nextPage_ = std::exchange(nextPage_, 0);
    target.pageCount_ = std::exchange(pageCount_, 0);
    target.entryCount_ = std::exchange(entryCount_, 0);
    target.budget_ = std::exchange(budget_, 1);
    target.inUse_ = std::exchange(inUse_, 0);
    SyncPageArray();
    target.SyncPageArray();
}
