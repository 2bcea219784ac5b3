#pragma once
// Pools of 32-bit reference-count cells, one pool per pointee type, so that a shared
// object needs neither a count of its own nor a separate allocation per pointer.
#include <atomic>
#include <cstdint>

class CounterPoolCore {
public:
    // A free cell links to the next free cell; a used cell holds a reference count.
    union Cell {
        Cell* next;
        int32_t count;
    };

    static constexpr int kMaxBlocks = 255;
    // Every new block holds this many cells more than are in use when it is made.
    static constexpr int32_t kBlockGrowth = 9;

    // Constant-initialised and trivially destructible, so a pool is usable from the first
    // static initialiser to the last static destructor.
    constexpr CounterPoolCore() noexcept : own_{nullptr}, head_(&own_) {}
    CounterPoolCore(const CounterPoolCore&) = delete;
    CounterPoolCore& operator=(const CounterPoolCore&) = delete;

    // A free cell, or null when the next block cannot be had (the pool is then unchanged).
    Cell* Allocate() noexcept;
    // Returns a cell; when the last one comes back every block is freed.
    void Free(Cell* cell) noexcept;

    int32_t InUse() const noexcept;
    int BlockCount() const noexcept;
    int32_t BlockCells(int index) const noexcept;  // 0 for an index out of range
    const Cell* OwnCell() const noexcept { return &own_; }

private:
    // Pointers are released on any thread; the critical sections are a few stores and,
    // rarely, one heap call.
    class SpinLock {
    public:
        void Lock() const noexcept;
        void Unlock() const noexcept;
    private:
        mutable std::atomic_flag flag_;
    };
    class Guard {
    public:
        explicit Guard(const SpinLock& lock) noexcept : lock_(lock) { lock_.Lock(); }
        ~Guard() { lock_.Unlock(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    private:
        const SpinLock& lock_;
    };
    struct Block {
        Cell* cells;
        int32_t size;
    };

    SpinLock lock_;
    Cell own_;
    Cell* head_;
    int32_t inUse_ = 0;
    Block blocks_[kMaxBlocks] = {};
    int blockCount_ = 0;
};

template <class T>
class CounterPool : public CounterPoolCore {
public:
    constexpr CounterPool() noexcept = default;

    static CounterPool& Instance() noexcept {
        static constinit CounterPool pool;
        return pool;
    }
    // Kept for the callers that build their pool during static initialisation; the pool is
    // constant-initialised, so this only hands it out.
    static CounterPool& Init() noexcept { return Instance(); }
};

namespace counter_pool_testing {
// The next `count` block allocations of every pool fail.
void FailNextBlockAllocations(int count);
}  // namespace counter_pool_testing
