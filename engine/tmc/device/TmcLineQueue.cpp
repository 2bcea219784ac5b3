#include "engine/tmc/device/TmcLineQueue.h"

#include <algorithm>

void TmcLineQueue::Push(std::string_view line) {
    if (line.empty() || line.size() > capacity_) return;
    RecursiveLockGuard guard(lock_);
    while (!bytes_.empty() && bytes_.size() + line.size() > capacity_) {
        const auto end = std::find(bytes_.begin(), bytes_.end(), static_cast<uint8_t>('\n'));
        bytes_.erase(bytes_.begin(), end == bytes_.end() ? end : end + 1);
        ++dropped_;
    }
    bytes_.insert(bytes_.end(), line.begin(), line.end());
}

int32_t TmcLineQueue::Read(uint8_t* buffer, int32_t maximum) {
    if (buffer == nullptr || maximum <= 0) return 0;
    RecursiveLockGuard guard(lock_);
    const size_t count = std::min(bytes_.size(), static_cast<size_t>(maximum));
    std::copy_n(bytes_.begin(), count, buffer);
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int32_t>(count);
}

void TmcLineQueue::Clear() {
    RecursiveLockGuard guard(lock_);
    bytes_.clear();
}

size_t TmcLineQueue::Bytes() const {
    RecursiveLockGuard guard(lock_);
    return bytes_.size();
}

uint64_t TmcLineQueue::Dropped() const {
    RecursiveLockGuard guard(lock_);
    return dropped_;
}
