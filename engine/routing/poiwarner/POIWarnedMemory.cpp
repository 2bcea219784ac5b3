#include "engine/routing/poiwarner/POIWarnedMemory.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace {

// Tick counts wrap: a deadline still ahead lies less than half the range away.
bool IsAhead(uint32_t deadline, uint32_t now) { return static_cast<int32_t>(deadline - now) > 0; }

}  // namespace

void POIWarnedMemory::Configure(bool simple, uint32_t holdMs) {
    if (simple_) {
        ring_.fill(kNone);
        ringPosition_ = -1;
    } else {
        until_.clear();
    }
    simple_ = simple;
    if (holdMs > kMinHoldMs) holdMs_ = holdMs;
}

bool POIWarnedMemory::WasWarned(int32_t id) const {
    if (id == kNone) return true;
    if (simple_) return std::find(ring_.begin(), ring_.end(), id) != ring_.end();
    const auto it = until_.find(id);
    return it != until_.end() && IsAhead(it->second, platform::GetTickCount());
}

void POIWarnedMemory::AddWarned(int32_t id) {
    if (id == kNone) return;
    if (simple_) {
        ringPosition_ = (ringPosition_ + 1) % kRingSize;
        ring_[ringPosition_] = id;
        return;
    }
    const uint32_t now = platform::GetTickCount();
    std::erase_if(until_, [now](const auto& entry) { return !IsAhead(entry.second, now); });
    until_.emplace(id, now + holdMs_);
}
