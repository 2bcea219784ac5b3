#pragma once
// One thread's stock of small chunks in front of the memory manager's lock. Chunks in the
// stock count as in use for the allocator; the manager refills and empties a stock in
// batches under its lock, so most small allocations and releases never take that lock.
//
// Only the owning thread uses the lists, except that the manager (under its lock) may take
// a whole stock back. The owner marks `busy_` for one push or pop; the manager raises
// `taking_`, waits until the owner is not busy, and the owner meanwhile leaves the stock
// alone. Where the system offers a process-wide memory barrier, the manager issues it and
// the owner's side needs no atomic read-modify-write (the barrier orders the owner's
// mark before its check); elsewhere `busy_` is taken with an atomic exchange.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "foundation/memory/ChunkAllocator.h"

class ThreadCache {
public:
    using Chunk = ChunkAllocator::Chunk;

    // Chunk sizes kept: the minimum chunk up to 4 KB, one list per 16-byte step.
    static constexpr size_t kMaxChunk = 4096;
    static constexpr size_t kMaxRequest = kMaxChunk - ChunkAllocator::kSizeSize;
    static constexpr size_t kClassCount = kMaxChunk / ChunkAllocator::kAlignment - 1;
    // A stock never holds more than this; past it the older half of a list goes to the
    // shared stock, or the chunk freed goes straight back to the heap.
    static constexpr size_t kMaxBytes = 256 * 1024;

    static size_t ClassOf(size_t chunkSize) { return chunkSize / ChunkAllocator::kAlignment - 2; }
    static size_t ClassSize(size_t cls) { return (cls + 2) * ChunkAllocator::kAlignment; }
    // How many chunks one list may hold, and how many one refill brings.
    static size_t Capacity(size_t cls) {
        size_t byBytes = 32 * 1024 / ClassSize(cls);
        return byBytes < 8 ? 8 : (byBytes > 512 ? 512 : byBytes);
    }
    static size_t RefillCount(size_t cls) {
        size_t n = Capacity(cls) / 4;
        return n > 64 ? 64 : n;
    }
    // A size's refills start with the one chunk asked for and double from there, so that
    // a size used once does not bring a whole batch.
    size_t NextRefill(size_t cls) {
        const size_t n = size_t{1} << refillShift_[cls];
        if (n < RefillCount(cls)) ++refillShift_[cls];
        return n < RefillCount(cls) ? n : RefillCount(cls);
    }

    ThreadCache() = default;
    ThreadCache(const ThreadCache&) = delete;
    ThreadCache& operator=(const ThreadCache&) = delete;

    // The newest chunk of exactly `chunkSize` bytes, or null when the list is empty or
    // the manager holds the stock.
    void* TryTake(size_t chunkSize) {
        const size_t cls = ClassOf(chunkSize);
        if (!Enter()) return nullptr;
        Chunk* p = heads_[cls];
        if (p != nullptr) {
            heads_[cls] = p->fd;
            --counts_[cls];
            bytes_ -= chunkSize;
        }
        Leave();
        return p == nullptr ? nullptr : ChunkAllocator::ChunkToMem(p);
    }

    // Keeps a chunk of `chunkSize` bytes (a kept size); false when its list is full or
    // the manager holds the stock.
    bool TryPut(Chunk* p, size_t chunkSize) {
        const size_t cls = ClassOf(chunkSize);
        if (!Enter()) return false;
        const bool room = counts_[cls] < Capacity(cls) && bytes_ + chunkSize <= kMaxBytes;
        if (room) Push(p, cls);
        Leave();
        return room;
    }

    static bool Keeps(size_t chunkSize) { return chunkSize <= kMaxChunk; }

private:
    friend class MemoryManager;
    friend class HeapChecker;

    // Decided once, before the first stock is attached.
    static void ChooseBarrier();

    // The owner's side: false while the manager takes the stock.
    bool Enter() {
        if (!asymmetric_) return !busy_.exchange(true, std::memory_order_acquire);
        busy_.store(true, std::memory_order_relaxed);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (taking_.load(std::memory_order_acquire)) {
            busy_.store(false, std::memory_order_release);
            return false;
        }
        return true;
    }
    void Leave() { busy_.store(false, std::memory_order_release); }

    // The manager's side, under its lock: waits out the owner's push or pop. The owner
    // itself, under the lock, touches its lists without this.
    void Acquire();
    void Release() {
        if (asymmetric_) {
            taking_.store(false, std::memory_order_release);
        } else {
            busy_.store(false, std::memory_order_release);
        }
    }

    void Push(Chunk* p, size_t cls) {
        p->fd = heads_[cls];
        heads_[cls] = p;
        ++counts_[cls];
        bytes_ += ClassSize(cls);
    }

    // Cuts all but the `keep` newest chunks off a list and returns them, oldest first.
    Chunk* CutOldest(size_t cls, size_t keep);
    // The same as a list in stock order, with its length in `*count` (keep > 0).
    Chunk* CutTail(size_t cls, size_t keep, uint32_t* count);

    static inline bool asymmetric_ = false;
    std::atomic<bool> busy_{false};
    std::atomic<bool> taking_{false};
    Chunk* heads_[kClassCount] = {};
    uint32_t counts_[kClassCount] = {};
    uint8_t refillShift_[kClassCount] = {};
    size_t bytes_ = 0;
    // The manager's list of stocks, under its lock.
    ThreadCache* next_ = nullptr;
    ThreadCache* previous_ = nullptr;
};
