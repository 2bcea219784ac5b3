/*
 * Caches extents of single pages and joint extents of 64-page spans for several threads. An entry
 * is written once, under the write lock: the extent first, then the state with release order.
 * Readers load the state with acquire order and copy the extent without locking, which works only
 * because a published entry is never changed again.
 */
#include "engine/mapdb/network/PageExtentTable.h"

#include <algorithm>

// The extra span entry covers a remainder: 130 pages give 130 / 64 + 1 = 3 spans.
PageExtentTable::PageExtentTable(uint32_t pages)
    : pages_(pages),
      entries_(std::make_unique<Entry[]>(pages)),
      spans_(std::make_unique<Entry[]>(pages / kSpanPages + 1)) {}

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

// With 130 pages, first = 64 is accepted since 64 + 64 = 128, while first = 128 is refused since
// 192 exceeds 130.
bool PageExtentTable::FindSpan(uint16_t first, Extent& out) {
    // A span cut short by the level's end is never passed whole.
    if (first % kSpanPages != 0 || first + kSpanPages > pages_) return false;
    Entry& span = spans_[first / kSpanPages];
    const uint8_t state = span.state.load(std::memory_order_acquire);
    if (state == kUnmeasured) {
        Extent joint;
        bool whole = true;
        for (uint32_t page = first; page < first + kSpanPages; ++page) {
            const uint8_t pageState = entries_[page].state.load(std::memory_order_acquire);
            if (pageState == kUnmeasured) return false;  // asked again once all are measured
            // One partial page settles the span as partial for good, as its entry cannot become
            // whole later; the pages after it need not be measured.
            if (pageState != kWhole) {
                whole = false;
                break;
            }
            const Extent& e = entries_[page].extent;
            // The box of an empty page surrounds nothing and must not widen the joint one.
            if (e.records == 0) continue;
            if (joint.records == 0) {
                joint.box = e.box;
            } else {
                joint.box.x0 = std::min(joint.box.x0, e.box.x0);
                joint.box.y0 = std::min(joint.box.y0, e.box.y0);
                joint.box.x1 = std::max(joint.box.x1, e.box.x1);
                joint.box.y1 = std::max(joint.box.y1, e.box.y1);
            }
            joint.records += e.records;
        }
        writeLock_.Enter();
        // Two threads may have joined the same span at once; the later one drops its result, so a
        // reader's copy is not disturbed.
        if (span.state.load(std::memory_order_relaxed) == kUnmeasured) {
            span.extent = joint;
            span.state.store(whole ? kWhole : kPartial, std::memory_order_release);
        }
        writeLock_.Leave();
    }
    // The state is loaded again because this thread or another may have published the span since
    // the first load.
    if (span.state.load(std::memory_order_acquire) != kWhole) return false;
    out = span.extent;
    return true;
}
