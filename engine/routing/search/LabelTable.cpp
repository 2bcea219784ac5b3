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
        return false;
    }
    return true;
}

LabelEntry* LabelTable::GetEntry(uint32_t index) {
    const uint32_t page = index >> kPageShift;
    if (page >= pageCount_ || page >= pages_.size()) return LabelEntry::Exhausted();
    LabelEntry* entries = pages_[page].get();
    if (entries == nullptr) {
        entries = NewPage(page);
        if (entries == nullptr) return LabelEntry::Exhausted();
    }
    return entries + (index & (kPageEntries - 1));
}

LabelEntry* LabelTable::NewPage(uint32_t page) {
    if (inUse_ + 1u > budget_) return nullptr;
    PageAllocationLock lock;
    pages_[page].reset(new (std::nothrow) LabelEntry[kPageEntries]);
    if (!pages_[page]) return nullptr;
    ++inUse_;
    return pages_[page].get();
}

void LabelTable::Release() {
    if (!pages_.empty()) {
        PageAllocationLock lock;
        pages_.clear();
    }
    inUse_ = 0;
}

void LabelTable::MoveTo(LabelTable& target) {
    if (&target == this) return;
    target.Release();
    target.pages_ = std::move(pages_);
    target.pageCount_ = std::exchange(pageCount_, 0);
    target.entryCount_ = std::exchange(entryCount_, 0);
    target.budget_ = std::exchange(budget_, 1);
    target.inUse_ = std::exchange(inUse_, 0);
    pages_.clear();
}
