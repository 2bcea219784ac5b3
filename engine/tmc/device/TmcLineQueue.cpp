/*
 * Keeps text lines in a fixed-size byte ring shared by a pushing and a reading side, with one lock
 * guarding head, size and drop count. Push makes room by moving the head past the oldest lines and
 * then writes at the tail; Read takes bytes from the head without regard to line ends. Either copy
 * may run over the ring's end and is then done in two parts.
 */
#include "engine/tmc/device/TmcLineQueue.h"

#include <algorithm>
#include <cstring>

void TmcLineQueue::Push(std::string_view line) {
    if (line.empty() || line.size() > capacity_) return;
    RecursiveLockGuard guard(lock_);
    if (ring_.empty()) ring_.resize(capacity_);
    // With a capacity of 40 and two 17-byte lines waiting, a third makes 51, so 17 go and the new
    // line starts at 34: 6 bytes there, 11 at the ring's start.
    while (size_ > 0 && size_ + line.size() > capacity_) {
        const size_t drop = FirstLineLength();
        head_ = (head_ + drop) % capacity_;
        size_ -= drop;
        ++dropped_;
    }
    const size_t tail = (head_ + size_) % capacity_;
    const size_t first = std::min(line.size(), capacity_ - tail);
    std::memcpy(ring_.data() + tail, line.data(), first);
    std::memcpy(ring_.data(), line.data() + first, line.size() - first);
    size_ += line.size();
}

int32_t TmcLineQueue::Read(uint8_t* buffer, int32_t maximum) {
    if (buffer == nullptr || maximum <= 0) return 0;
    RecursiveLockGuard guard(lock_);
    const size_t count = std::min(size_, static_cast<size_t>(maximum));
    if (count == 0) return 0;
    CopyOut(0, buffer, count);
    // A drained ring restarts at 0, so the next lines lie in one piece.
    head_ = size_ == count ? 0 : (head_ + count) % capacity_;
    size_ -= count;
    return static_cast<int32_t>(count);
}

void TmcLineQueue::CopyOut(size_t offset, uint8_t* out, size_t count) const {
    const size_t start = (head_ + offset) % capacity_;
    const size_t first = std::min(count, capacity_ - start);
    std::memcpy(out, ring_.data() + start, first);
    std::memcpy(out + first, ring_.data(), count - first);
}

size_t TmcLineQueue::FirstLineLength() const {
    const size_t first = std::min(size_, capacity_ - head_);
    const void* end = std::memchr(ring_.data() + head_, '\n', first);
    if (end != nullptr) return static_cast<size_t>(static_cast<const uint8_t*>(end) - (ring_.data() + head_)) + 1;
    // The line end may lie past the wrap: with 6 bytes before the ring's end and the "\n" at index
    // 10, the length is 6 + 10 + 1 = 17.
    end = std::memchr(ring_.data(), '\n', size_ - first);
    if (end != nullptr) return first + static_cast<size_t>(static_cast<const uint8_t*>(end) - ring_.data()) + 1;
    return size_;
}

void TmcLineQueue::Clear() {
    RecursiveLockGuard guard(lock_);
    head_ = 0;
    size_ = 0;
}

size_t TmcLineQueue::Bytes() const {
    RecursiveLockGuard guard(lock_);
    return size_;
}

uint64_t TmcLineQueue::Dropped() const {
    RecursiveLockGuard guard(lock_);
    return dropped_;
}
