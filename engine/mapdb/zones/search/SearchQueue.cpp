/*
 * Stores items in a deque, whose growth at the end leaves their addresses valid, and orders
 * pointers to them in the heap. Slot 0 stays a null filler, so the parent of slot i is i / 2.
 */
#include "engine/mapdb/zones/search/SearchQueue.h"

#include "engine/mapdb/zones/search/RouteSearchStep.h"

QueueItem* SearchQueue::Push(const QueueItem& item) {
    // Popped items still count towards the capacity, because only Clear removes them from the
    // deque.
    if (items_.size() >= capacity_) return nullptr;
    items_.push_back(item);
    QueueItem* stored = &items_.back();
    heap_.push_back(stored);
    stored->heapPosition = Count();
    RouteSearchStep::SiftUp(heap_.data(), Count(), stored->heapPosition);
    return stored;
}

QueueItem* SearchQueue::Pop() {
    if (IsEmpty()) return nullptr;
    QueueItem* top = heap_[1];
    QueueItem* last = heap_.back();
    heap_.pop_back();
    // When the popped item was the only one, there is nothing left to move to the root.
    if (last != top) {
        Put(1, last);
        SiftDown(1);
    }
    top->heapPosition = 0;
    return top;
}

void SearchQueue::DecreaseKey(QueueItem* item) {
    if (item != nullptr && item->heapPosition != 0) RouteSearchStep::SiftUp(heap_.data(), Count(), item->heapPosition);
}

void SearchQueue::Clear() {
    heap_.resize(1);
    items_.clear();
}

void SearchQueue::SiftDown(uint32_t index) {
    QueueItem* item = heap_[index];
    const uint32_t count = Count();
    while (index * 2 <= count) {
        uint32_t child = index * 2;
        // The last parent may have one child only, so the right one is compared only if it exists.
        if (child < count && IsBetter(heap_[child + 1]->cost, heap_[child]->cost)) ++child;
        if (!IsBetter(heap_[child]->cost, item->cost)) break;
        Put(index, heap_[child]);
        index = child;
    }
    Put(index, item);
}
