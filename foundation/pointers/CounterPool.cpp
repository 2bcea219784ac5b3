#include "foundation/pointers/CounterPool.h"

#include <cstdlib>

namespace {

std::atomic<int> gFailingBlockAllocations{0};

CounterPoolCore::Cell* AllocateBlock(int32_t cells) {
    int pending = gFailingBlockAllocations.load(std::memory_order_relaxed);
    while (pending > 0) {
        if (gFailingBlockAllocations.compare_exchange_weak(pending, pending - 1)) return nullptr;
    }
    // Blocks come from the C runtime's heap, not the memory manager: the pools outlive it.
    return static_cast<CounterPoolCore::Cell*>(std::malloc(sizeof(CounterPoolCore::Cell) * cells));
}

}  // namespace

void CounterPoolCore::SpinLock::Lock() const noexcept {
    while (flag_.test_and_set(std::memory_order_acquire)) flag_.wait(true, std::memory_order_relaxed);
}

void CounterPoolCore::SpinLock::Unlock() const noexcept {
    flag_.clear(std::memory_order_release);
    flag_.notify_one();
}

CounterPoolCore::Cell* CounterPoolCore::Allocate() noexcept {
    Guard guard(lock_);
    Cell* cell = head_;
    Cell* next = cell->next;
    if (next == nullptr) {
        // The taken cell is the last free one: make the next block now, sized by what is
        // in use before this allocation.
        if (blockCount_ == kMaxBlocks) return nullptr;
        const int32_t size = inUse_ + kBlockGrowth;
        Cell* block = AllocateBlock(size);
        if (block == nullptr) return nullptr;
        for (int32_t i = 0; i + 1 < size; ++i) block[i].next = &block[i + 1];
        block[size - 1].next = nullptr;
        blocks_[blockCount_++] = Block{block, size};
        next = block;
    }
    head_ = next;
    ++inUse_;
    return cell;
}

void CounterPoolCore::Free(Cell* cell) noexcept {
    if (cell == nullptr) return;
    Guard guard(lock_);
    cell->next = head_;
    head_ = cell;
    if (--inUse_ == 0) {
        while (blockCount_ > 0) std::free(blocks_[--blockCount_].cells);
        own_.next = nullptr;
        head_ = &own_;
    }
}

int32_t CounterPoolCore::InUse() const noexcept {
    Guard guard(lock_);
    return inUse_;
}

int CounterPoolCore::BlockCount() const noexcept {
    Guard guard(lock_);
    return blockCount_;
}

int32_t CounterPoolCore::BlockCells(int index) const noexcept {
    Guard guard(lock_);
    return index >= 0 && index < blockCount_ ? blocks_[index].size : 0;
}

namespace counter_pool_testing {

void FailNextBlockAllocations(int count) { gFailingBlockAllocations.store(count); }

}  // namespace counter_pool_testing
