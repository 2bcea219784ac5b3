#pragma once
// A bounded binary min-heap of open labels in search-cost order, 1-based, that keeps each
// label's position so that a cheaper path can move the label up in place.
#include <cstdint>
#include <memory>

#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/routing/search/SearchLabel.h"

class LabelHeap {
public:
    static constexpr uint32_t kCapacity = 8191;

    LabelHeap() = default;
    ~LabelHeap();
    LabelHeap(const LabelHeap&) = delete;
    LabelHeap& operator=(const LabelHeap&) = delete;

    [[nodiscard]] bool Create();
    // False when full (the label is not stored) or never created.
    [[nodiscard]] bool Push(SearchLabel* label) {
        if (!slots_ || label == nullptr || count_ >= kCapacity) return false;
        slots_[++count_] = label;
        RouteSearchStep::SiftUp(slots_.get(), count_, count_);
        return true;
    }
    // The best label with one hold taken on it (released through the depth registry); null
    // when empty.
    SearchLabel* Pop();
    // After the label's cost went down.
    void DecreaseKey(SearchLabel* label);
    // Releases every label through the depth registry.
    void Clear();
    void Destroy();

    uint32_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    const SearchLabel* Top() const { return count_ != 0 ? slots_[1] : nullptr; }

private:
    void SiftUp(uint32_t position, SearchLabel* label);
    static void Place(SearchLabel** slots, uint32_t position, SearchLabel* label) {
        slots[position] = label;
        label->heapPosition = position;
    }

    std::unique_ptr<SearchLabel*[]> slots_;
    uint32_t count_ = 0;
};
