#include "engine/mapdb/network/PageExtentTable.h"

PageExtentTable::PageExtentTable(uint32_t pages) : pages_(pages), entries_(std::make_unique<Entry[]>(pages)) {}

bool PageExtentTable::IsMeasured(uint16_t page) const {
    return page < pages_ && entries_[page].state.load(std::memory_order_acquire) != kUnmeasured;
}

bool PageExtentTable::Find(uint16_t page, Extent& out) const {
    if (page >= pages_ || entries_[page].state.load(std::memory_order_acquire) != kWhole) return false;
    out = entries_[page].extent;
    return true;
}

void PageExtentTable::Store(uint16_t page, const Extent& extent, bool whole) {
    if (page >= pages_) return;
    writeLock_.Enter();
    Entry& entry = entries_[page];
    // The first measurement stays: a reader may be copying it.
    if (entry.state.load(std::memory_order_relaxed) == kUnmeasured) {
        entry.extent = extent;
        entry.state.store(whole ? kWhole : kPartial, std::memory_order_release);
    }
    writeLock_.Leave();
}
