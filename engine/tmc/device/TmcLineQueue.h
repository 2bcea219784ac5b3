#pragma once
// Text lines waiting for a reader that takes them in pieces of any size. Bounded: a line
// that does not fit pushes out the oldest whole lines (the rest of a line that is being
// read counts as one), so a reader that falls behind loses old data, never memory.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "foundation/threads/RecursiveLock.h"

class TmcLineQueue {
public:
    explicit TmcLineQueue(size_t capacity = tmc::kLineQueueBytes) : capacity_(capacity) {}
    TmcLineQueue(const TmcLineQueue&) = delete;
    TmcLineQueue& operator=(const TmcLineQueue&) = delete;

    // `line` ends with its "\n"; a line longer than the whole queue is dropped.
    void Push(std::string_view line);
    // Moves up to `maximum` bytes into the buffer; the count (0 when empty).
    int32_t Read(uint8_t* buffer, int32_t maximum);
    void Clear();
    size_t Bytes() const;
    size_t Capacity() const { return capacity_; }
    // Lines (or rests of lines) pushed out to make room, since construction.
    uint64_t Dropped() const;

private:
    // Copies `count` bytes starting `offset` bytes after the head, across the ring's end.
    void CopyOut(size_t offset, uint8_t* out, size_t count) const;
    // Bytes from the head through the first line end; all bytes when there is none.
    size_t FirstLineLength() const;

    const size_t capacity_;
    mutable RecursiveLock lock_;
    std::vector<uint8_t> ring_;  // made at the first push
    size_t head_ = 0;
    size_t size_ = 0;
    uint64_t dropped_ = 0;
};
