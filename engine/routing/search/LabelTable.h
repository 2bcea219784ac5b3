#pragma once
// The label entries of one map level, in pages of 512 allocated on first use and counted
// against the level's page budget.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routing/search/LabelEntry.h"

class LabelTable {
public:
    static constexpr uint32_t kPageShift = 9;
    static constexpr uint32_t kPageEntries = 1u << kPageShift;

    LabelTable() = default;
    ~LabelTable();
    LabelTable(const LabelTable&) = delete;
    LabelTable& operator=(const LabelTable&) = delete;

    // Drops every page; false when the page array could not be had (every entry then reads
    // as exhausted).
    [[nodiscard]] bool Init(uint32_t budgetKb, uint32_t entryCount);
    // The exhausted entry for an index past the pages or a page past the budget (or one
    // that could not be allocated).
    LabelEntry* GetEntry(uint32_t index);
    void Release();
    // Hands everything to target (released first) and leaves this table empty.
    void MoveTo(LabelTable& target);

    uint32_t PageCount() const { return pageCount_; }
    uint32_t EntryCount() const { return entryCount_; }
    uint16_t PageBudget() const { return budget_; }
    uint16_t PagesInUse() const { return inUse_; }

private:
    LabelEntry* NewPage(uint32_t page);

    std::vector<std::unique_ptr<LabelEntry[]>> pages_;  // its capacity is kept for the next Init
    uint32_t pageCount_ = 0;
    uint32_t entryCount_ = 0;
    uint16_t budget_ = 1;
    uint16_t inUse_ = 0;
};
