/*
 * Owns one buffer whose size matches the count, with no spare capacity.
 */
#include "app/shell/IntArray.h"

#include <algorithm>

IntArray::IntArray(uint32_t count, std::unique_ptr<int32_t[]> buffer) : count_(count) {
    // A buffer given with count 0 is not kept.
    if (count_ == 0) return;
    buffer_ = buffer ? std::move(buffer) : std::make_unique_for_overwrite<int32_t[]>(count_);
}

void IntArray::Resize(uint32_t count, bool keep) {
    if (count == count_) return;
    if (count == 0) {
        buffer_.reset();
        count_ = 0;
        return;
    }
    auto fresh = std::make_unique_for_overwrite<int32_t[]>(count);
    // Going from 5 to 3 copies three elements; from 3 to 5 leaves the last two unset.
    if (keep && buffer_) std::copy_n(buffer_.get(), std::min(count_, count), fresh.get());
    buffer_ = std::move(fresh);
    count_ = count;
}
