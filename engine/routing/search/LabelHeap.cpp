#include "engine/routing/search/LabelHeap.h"

#include <new>

#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/routing/search/CostArithmetic.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/SearchLabel.h"

LabelHeap::~LabelHeap() { Destroy(); }

bool LabelHeap::Create() {
    if (!slots_) slots_.reset(new (std::nothrow) SearchLabel* [kCapacity + 2]());
    count_ = 0;
    return slots_ != nullptr;
}

void LabelHeap::Place(uint32_t position, SearchLabel* label) {
    slots_[position] = label;
    label->heapPosition = position;
}

void LabelHeap::SiftUp(uint32_t position, SearchLabel* label) {
    slots_[position] = label;
    RouteSearchStep::SiftUp(slots_.get(), count_, position);
}

bool LabelHeap::Push(SearchLabel* label) {
    if (!slots_ || label == nullptr || count_ >= kCapacity) return false;
    SiftUp(++count_, label);
    return true;
}

SearchLabel* LabelHeap::Pop() {
    if (count_ == 0) return nullptr;
    SearchLabel* best = slots_[1];
    SearchLabel* last = slots_[count_];
    const uint32_t remaining = count_ - 1;
    uint32_t hole = 1;
    for (uint32_t child = 2; child <= remaining; child = hole * 2) {
        if (child + 1 <= remaining && searchcost::IsBetter(slots_[child + 1]->cost, slots_[child]->cost)) ++child;
        if (!searchcost::IsBetter(slots_[child]->cost, last->cost)) break;
        Place(hole, slots_[child]);
        hole = child;
    }
    if (remaining != 0) Place(hole, last);
    slots_[count_] = nullptr;
    count_ = remaining;
    best->heapPosition = 0;
    LabelDepthRegistry::Hold(best);
    return best;
}

void LabelHeap::DecreaseKey(SearchLabel* label) {
    if (label == nullptr || label->heapPosition == 0 || label->heapPosition > count_ ||
        slots_[label->heapPosition] != label) {
        return;
    }
    SiftUp(label->heapPosition, label);
}

void LabelHeap::Clear() {
    for (uint32_t i = 1; i <= count_; ++i) {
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
