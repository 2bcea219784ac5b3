#pragma once
// The label entries of one map level, in pages of 512 allocated on first use and counted
// against the level's page budget.
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/routing/search/LabelEntry.h"

// Cache-line aligned: the fields the inline lookup reads share one line, and the tables of
// the levels, kept side by side, are indexed by a shift.
class alignas(64) LabelTable {
public:
    static constexpr uint32_t kPageShift = 9;
    static constexpr uint32_t kPageEntries = 1u << kPageShift;

    LabelTable() = default;
    ~LabelTable();
    LabelTable(const LabelTable&) = delete;
    LabelTable& operator=(const LabelTable&) = delete;

    // Starts a new search: every entry reads fresh. The pages of earlier searches are kept
    // and handed out again (cleared) before new ones are allocated. False when the page
    // array could not be had (every entry then reads as exhausted).
    [[nodiscard]] bool Init(uint32_t budgetKb, uint32_t entryCount);
    // The exhausted entry for an index past the pages or a page past the budget (or one
    // that could not be allocated). Inline for pages in use; a new page goes out of line.
    LabelEntry* GetEntry(uint32_t index) {
        const uint32_t page = index >> kPageShift;
        if (page < pageLimit_) {
            if (LabelEntry* entries = pageArray_[page]) return entries + (index & (kPageEntries - 1));
        }
        return GetEntryOnNewPage(index);
    }
    // Frees every page.
    void Release();
    // Empties the table (every entry reads as exhausted) and keeps its pages for the next Init.
    void Recycle();
    // Hands the entries to target and leaves this table empty; the pages target had are kept
    // by this table for its next Init.
    void MoveTo(LabelTable& target);

    uint32_t PageCount() const { return pageCount_; }
    uint32_t EntryCount() const { return entryCount_; }
    uint16_t PageBudget() const { return budget_; }
    uint16_t PagesInUse() const { return inUse_; }

private:
    LabelEntry* GetEntryOnNewPage(uint32_t index);
    LabelEntry* NewPage(uint32_t page);
    // Marks every page of the blocks free again; the page array keeps its size, all null.
    void FreeAllPages();
    // Refreshes the copies the inline lookup reads after the page array changed.
    void SyncPageArray() {
        pageArray_ = pages_.data();
        pageLimit_ = pages_.size() < pageCount_ ? static_cast<uint32_t>(pages_.size()) : pageCount_;
    }

    // Pages are cut from blocks of up to kBlockPages adjacent, memory-page aligned pages
    // (never more than the budget still allows), so that scattered lookups touch few memory
    // pages. Blocks are kept from search to search and their pages handed out in order.
    static constexpr uint32_t kBlockPages = 16;
    static constexpr std::align_val_t kPageAlignment{kPageEntries * sizeof(LabelEntry)};
    struct BlockDelete {
        void operator()(LabelEntry* entries) const { ::operator delete[](entries, kPageAlignment); }
    };
    struct Block {
        std::unique_ptr<LabelEntry[], BlockDelete> entries;
        uint32_t count = 0;
        uint32_t used = 0;  // pages handed out since allocation; these are cleared when reused
    };

    std::vector<LabelEntry*> pages_;  // null until first use; its capacity is kept for the next Init
    LabelEntry** pageArray_ = nullptr;  // pages_.data()
    uint32_t pageLimit_ = 0;           // pages below both pageCount_ and the size of pages_
    std::vector<Block> blocks_;
    size_t nextBlock_ = 0;   // where the next page is taken from
    uint32_t nextPage_ = 0;  // page within that block
    uint32_t pageCount_ = 0;
    uint32_t entryCount_ = 0;
    uint16_t budget_ = 1;
    uint16_t inUse_ = 0;
};
