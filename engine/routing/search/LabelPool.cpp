/*
 * Hands out label records by index from chunks that never move, so label pointers stay valid while
 * the pool grows. Freed indexes are reused, last one first, before a new one is taken. A label's
 * pool pointer marks it as handed out, and Free clears it.
 */
#include "engine/routing/search/LabelPool.h"

#include <new>

SearchLabel* LabelPool::Allocate() {
    uint32_t index;
    try {
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            // A chunk is added when the next index falls past the last one: index 1024 needs chunk
            // 1.
            if ((used_ >> kChunkShift) >= chunks_.size()) {
                std::unique_ptr<SearchLabel[]> chunk(new (std::nothrow) SearchLabel[kChunkSize]);
                if (!chunk) return nullptr;
                chunks_.push_back(std::move(chunk));
            }
            // Reserve room for the index's later return before handing it out.
            free_.reserve(used_ + 1);
            // Advanced last, so a failed allocation uses up no index; a chunk already added serves
            // the next call.
            index = used_++;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // Index 2500 is record 452 of chunk 2.
    SearchLabel* label = &chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
    *label = SearchLabel{};
    label->poolIndex = index;
    label->pool = this;
    ++live_;
    return label;
}

void LabelPool::Free(SearchLabel* label) {
    // The pool test makes a second Free of the same label do nothing, so an index cannot enter the
    // free list twice.
    if (label == nullptr || label->pool != this) return;
    label->pool = nullptr;
    free_.push_back(label->poolIndex);  // room was reserved when the index was handed out
    --live_;
}

// A freed label is still returned, since only the range of indexes is checked.
SearchLabel* LabelPool::At(uint32_t index) const {
    if (index >= used_) return nullptr;
    return &chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
}
