#pragma once
// One allocator behind one lock. MemAlloc and MemFree use the process-wide instance, with a
// stock of small chunks per thread in front of the lock; tests may make their own manager
// for a heap whose state they know, with stocks of their own or none.
#include <cstddef>
#include <mutex>

#include "foundation/memory/ChunkAllocator.h"
#include "foundation/memory/HeapChecker.h"
#include "foundation/memory/SharedStock.h"
#include "foundation/memory/ThreadCache.h"

struct CacheStatistics {
    size_t caches = 0;  // stocks attached
    size_t chunks = 0;  // chunks in them and in the shared stock
    size_t bytes = 0;
};

class MemoryManager {
public:
    constexpr MemoryManager() = default;
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    // Straight to the allocator under the lock. An allocation that fails takes every
    // thread's stock back into the bins and tries once more before it answers null.
    void* Allocate(size_t bytes);
    void Free(void* mem);

    // The same through a thread's stock, which must be attached to this manager and used
    // by one thread only.
    void* AllocateCached(ThreadCache& cache, size_t bytes) {
        if (bytes <= ThreadCache::kMaxRequest) {
            if (void* mem = cache.TryTake(ChunkAllocator::RequestToSize(bytes))) return mem;
            return Refill(cache, bytes);
        }
        return Allocate(bytes);
    }
    void FreeCached(ThreadCache& cache, void* mem) {
        if (mem == nullptr) return;
        ChunkAllocator::Chunk* p = ChunkAllocator::MemToChunk(mem);
        const size_t head = HeaderOf(p);
        const size_t size = head & ~ChunkAllocator::kSizeBits;
        const bool keeps = (head & ChunkAllocator::kIsMapped) == 0 && ThreadCache::Keeps(size);
        if (keeps && cache.TryPut(p, size)) return;
        Overflow(cache, p, size, keeps);
    }
    void AttachCache(ThreadCache& cache);
    // Gives the stock's chunks back to the bins and forgets the stock.
    void DetachCache(ThreadCache& cache);

    AllocatorStatistics Statistics();
    CacheStatistics CachedChunks();
    // Whether the block waits in a stock (a thread's or the shared one).
    bool IsStocked(const void* mem);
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

    // The chunk's header, read without the lock: the allocator may change the previous-
    // in-use bit of a chunk in use at any time, never its size or mapped bit.
    __attribute__((no_sanitize("thread"))) static size_t HeaderOf(const ChunkAllocator::Chunk* p) {
        return p->size;
    }

    void* Refill(ThreadCache& cache, size_t bytes);
    // A release the stock did not take; `keeps`: a size stocks hold.
    void Overflow(ThreadCache& cache, ChunkAllocator::Chunk* p, size_t size, bool keeps);
    // Under the lock: the allocation, and once more after the stocks went back.
    void* AllocateLocked(size_t bytes);
    // Under the lock, after a failed allocation: every stock back into the bins, then
    // one more try; null when no stock held anything.
    void* RetryWithStocks(size_t bytes);
    // Under the lock, with the stock held: its chunks back to the allocator.
    void ReturnToBins(ThreadCache& cache, size_t cls, size_t keep);
    // Under the lock: every stock, the shared one too, emptied into the bins; the number
    // of chunks returned.
    size_t ReturnAllStocks();
    // Under the lock: a list of chunks back to the allocator.
    void FreeList(ThreadCache::Chunk* p);

    // Spins a little before it sleeps: the lock is held for short batches, and a thread
    // put to sleep costs far more than the wait.
    class Lock {
    public:
        void lock() {
            for (int i = 0; i < kSpins; ++i) {
                if (mutex_.try_lock()) return;
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            mutex_.lock();
        }
        void unlock() { mutex_.unlock(); }

    private:
        static constexpr int kSpins = 200;
        std::mutex mutex_;
    };

    Lock mutex_;
    ChunkAllocator allocator_;
    ThreadCache* caches_ = nullptr;  // the attached stocks, under the lock
    SharedStock shared_;
};
