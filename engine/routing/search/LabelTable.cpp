#include "engine/routing/search/LabelTable.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/routing/search/PageAllocationLock.h"

LabelTable::~LabelTable() { Release(); }

bool LabelTable::Init(uint32_t budgetKb, uint32_t entryCount) {
    Release();
    const uint32_t pages = budgetKb / 4;
    budget_ = static_cast<uint16_t>(pages == 0 ? 1 : std::min<uint32_t>(pages, 0xFFFF));
    entryCount_ = entryCount;
    pageCount_ = (entryCount >> kPageShift) + 1;
    if (entryCount == 0) return true;
    PageAllocationLock lock;
    try {
        pages_.resize(pageCount_);
    } catch (const std::bad_alloc&) {
        pageCount_ = 0;
        SyncPageArray();
        return false;
    }
    SyncPageArray();
    return true;
}

LabelEntry* LabelTable::GetEntryOnNewPage(uint32_t index) {
    const uint32_t page = index >> kPageShift;
    if (page >= pageCount_ || page >= pages_.size()) return LabelEntry::Exhausted();
    LabelEntry* entries = pages_[page];
    if (entries == nullptr) {
        entries = NewPage(page);
        if (entries == nullptr) return LabelEntry::Exhausted();
    }
    return entries + (index & (kPageEntries - 1));
}

LabelEntry* LabelTable::NewPage(uint32_t page) {
    if (inUse_ + 1u > budget_) return nullptr;
    if (spareCount_ == 0) {
        PageAllocationLock lock;
        uint32_t count = std::min<uint32_t>(kBlockPages, budget_ - inUse_);
        LabelEntry* block = new (kPageAlignment, std::nothrow) LabelEntry[count * kPageEntries];
        if (block == nullptr && count > 1) {
            count = 1;
            block = new (kPageAlignment, std::nothrow) LabelEntry[kPageEntries];
        }
        if (block == nullptr) return nullptr;
        try {
            blocks_.emplace_back(block);
        } catch (const std::bad_alloc&) {
            BlockDelete{}(block);
            return nullptr;
        }
        spare_ = block;
        spareCount_ = count;
    }
    pages_[page] = spare_;
    spare_ += kPageEntries;
    --spareCount_;
    ++inUse_;
    return pages_[page];
}

void LabelTable::Release() {
    if (!pages_.empty() || !blocks_.empty()) {
        PageAllocationLock lock;
        pages_.clear();
        blocks_.clear();
    }
    spare_ = nullptr;
    spareCount_ = 0;
    inUse_ = 0;
    SyncPageArray();
}

void LabelTable::MoveTo(LabelTable& target) {
    if (&target == this) return;
    target.Release();
    target.pages_ = std::move(pages_);
    target.blocks_ = std::move(blocks_);
    target.spare_ = std::exchange(spare_, nullptr);
    target.spareCount_ = std::exchange(spareCount_, 0);
    target.pageCount_ = std::exchange(pageCount_, 0);
    target.entryCount_ = std::exchange(entryCount_, 0);
    target.budget_ = std::exchange(budget_, 1);
    target.inUse_ = std::exchange(inUse_, 0);
    pages_.clear();
    blocks_.clear();
    SyncPageArray();
    target.SyncPageArray();
}
