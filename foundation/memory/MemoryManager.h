#pragma once
// One allocator behind one lock. MemAlloc and MemFree use the process-wide instance; tests
// may make their own for a heap whose state they know.
#include <cstddef>
#include <mutex>

#include "foundation/memory/ChunkAllocator.h"
#include "foundation/memory/HeapChecker.h"

class MemoryManager {
public:
    constexpr MemoryManager() = default;
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    void* Allocate(size_t bytes);
    void Free(void* mem);

    AllocatorStatistics Statistics();
    size_t CommittedBytes();
    size_t HeapReservationSize();
    HeapCheckResult CheckHeap();

    // Gives the heap's regions back to the system. Blocks still allocated, and the
    // separate areas taken when the heap could not grow, are lost; the manager must not
    // be used afterwards.
    void ReleaseHeap();

    static MemoryManager& Process();

private:
    // Runs one allocator step under the lock, then shows the boxes of the platform steps
    // that failed during it.
    template <class Step>
    void RunAndReport(Step step);
    // Shows the boxes for platform steps that failed during the last call; runs outside
    // the lock because showing a box allocates.
    static void ShowFailures(const SystemHeap::Failure* failures, size_t count);

    std::mutex mutex_;
    ChunkAllocator allocator_;
};
