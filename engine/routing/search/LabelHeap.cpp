/*
 * Keeps open labels in a 1-based array where the children of slot n are 2n and 2n + 1. Each
 * label's heapPosition mirrors its slot and is 0 outside a heap, so every move writes both. Upward
 * moves go through RouteSearchStep::SiftUp, while Pop repairs the order itself. Labels leave
 * through Pop with a hold for the caller, or through Clear, which releases them.
 */
#include "engine/routing/search/LabelHeap.h"

#include <new>

#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/routing/search/CostArithmetic.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/SearchLabel.h"

LabelHeap::~LabelHeap() { Destroy(); }

bool LabelHeap::Create() {
    // Slot 0 stays unused. A repeated call keeps the array and only resets the count, without
    // releasing labels, so it belongs on an empty heap.
    if (!slots_) slots_.reset(new (std::nothrow) SearchLabel* [kCapacity + 2]());
    count_ = 0;
    return slots_ != nullptr;
}

void LabelHeap::SiftUp(uint32_t position, SearchLabel* label) {
    slots_[position] = label;
    RouteSearchStep::SiftUp(slots_.get(), count_, position);
}

SearchLabel* LabelHeap::Pop() {
    if (count_ == 0) return nullptr;
    SearchLabel** slots = slots_.get();
    SearchLabel* best = slots[1];
    SearchLabel* last = slots[count_];
    const uint32_t remaining = count_ - 1;
    // The vacated slot lies just past the new count; last is kept in a local until it is placed
    // again.
    slots[count_] = nullptr;
    count_ = remaining;
    if (remaining != 0) {
        // The hole runs down the cheaper children to a leaf (one comparison a level), then the
        // last label climbs back while it is not worse than the parent: it lands where a
        // top-down walk would have stopped, ties included.
        uint32_t hole = 1;
        uint32_t child = 2;
        // With costs 1, 3, 2, 5, 4 in slots 1 to 5, last is 4 and four labels remain. Slot 3 (cost
        // 2) moves to the root, the hole becomes 3, and child 6 ends the loop. The 4 stays in slot
        // 3, giving 2, 3, 4, 5.
        for (; child < remaining; child = hole * 2) {
            if (searchcost::IsBetter(slots[child + 1]->cost, slots[child]->cost)) ++child;
            Place(slots, hole, slots[child]);
            hole = child;
        }
        // The hole has a left child only; the sibling slot is the one just set to null, so it must
        // not be compared.
        if (child == remaining) {
            Place(slots, hole, slots[child]);
            hole = child;
        }
        const float cost = last->cost;
        while (hole > 1 && !searchcost::IsBetter(slots[hole >> 1]->cost, cost)) {
            Place(slots, hole, slots[hole >> 1]);
            hole >>= 1;
        }
        Place(slots, hole, last);
    }
    best->heapPosition = 0;
    LabelDepthRegistry::Hold(best);
    return best;
}

void LabelHeap::DecreaseKey(SearchLabel* label) {
    // A label that was popped, or whose slot names another label, is ignored. The range test comes
    // before the array is read, which also covers a heap without an array.
    if (label == nullptr || label->heapPosition == 0 || label->heapPosition > count_ ||
        slots_[label->heapPosition] != label) {
        return;
    }
    SiftUp(label->heapPosition, label);
}

void LabelHeap::Clear() {
    for (uint32_t i = 1; i <= count_; ++i) {
        // The position is reset before the release, because the label may be gone afterwards.
        slots_[i]->heapPosition = 0;
        LabelDepthRegistry::ReleaseLabel(slots_[i]);
        slots_[i] = nullptr;
    }
    count_ = 0;
}

void LabelHeap::Destroy() {
    if (slots_) Clear();
    slots_.reset();
}
