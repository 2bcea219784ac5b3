#pragma once
// A priority queue of its own items: a 1-based binary heap of items that know their heap
// position, so that a cheaper path to a waiting node can move it up in place. The items
// stay valid after they are popped until the queue is cleared.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/mapdb/zones/search/QueueItem.h"

class SearchQueue {
public:
    explicit SearchQueue(uint32_t capacity = 1u << 20) : capacity_(capacity) { heap_.push_back(nullptr); }

    // Cheaper first: a cost without the avoid sign before one with it, then the smaller
    // magnitude. Equal costs are never better.
    static bool IsBetter(SearchCost a, SearchCost b) {
        if (a >= 0.0f) return b < 0.0f || a < b;
        return b < 0.0f && a > b;
    }

    uint32_t Count() const { return static_cast<uint32_t>(heap_.size() - 1); }
    bool IsEmpty() const { return heap_.size() == 1; }
    // Null when the queue holds its capacity of items.
    [[nodiscard]] QueueItem* Push(const QueueItem& item);
    // The cheapest item, now out of the heap (position 0); null when empty.
    QueueItem* Pop();
    void DecreaseKey(QueueItem* item);
    // Drops every item; pointers to them die.
    void Clear();

    // Heap slots 1 .. Count().
    QueueItem* At(uint32_t index) const { return heap_[index]; }
    QueueItem** Slots() { return heap_.data(); }

private:
    void Put(uint32_t index, QueueItem* item) {
        heap_[index] = item;
        item->heapPosition = index;
    }
    void SiftDown(uint32_t index);

    uint32_t capacity_;
    std::vector<QueueItem*> heap_;
    std::deque<QueueItem> items_;
};
