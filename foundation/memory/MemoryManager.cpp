#include "foundation/memory/MemoryManager.h"

#include <pthread.h>

#include <cstdarg>
#include <cwchar>
#include <new>
#include <string>

#include "foundation/memory/MemAlloc.h"
#include "platform/debug/DebugOutput.h"

namespace {

constexpr size_t kMaxFailureText = 1024;
constexpr uint32_t kBoxTopmost = 0x40000;
static constexpr wchar_t kFailureFormat[] = L"Memory allocation failed!\nLine: %d\nError: %d";
static constexpr wchar_t kFailureTitle[] = L"EXCEPTION";

// Never destroyed: blocks are freed until the very end of the process.
constinit MemoryManager g_processManager;

// Set while this thread shows a box: a box that itself cannot get memory is not shown.
thread_local bool t_showingFailure = false;

// This thread's stock for the process-wide manager; made on the thread's first call and
// given back to the bins when the thread ends.
thread_local ThreadCache* t_cache __attribute__((tls_model("initial-exec"))) = nullptr;
// Set once the thread has no stock and will not get one (ending, or none could be made).
thread_local bool t_uncached = false;

pthread_key_t g_cacheKey;
pthread_once_t g_cacheKeyOnce = PTHREAD_ONCE_INIT;
bool g_cacheKeyMade = false;

void RetireThreadCache(void* raw) {
    auto* cache = static_cast<ThreadCache*>(raw);
    // Destructors that run later on this thread free straight into the heap.
    t_cache = nullptr;
    t_uncached = true;
    g_processManager.DetachCache(*cache);
    cache->~ThreadCache();
    g_processManager.Free(cache);
}

ThreadCache* MakeThreadCache() {
    if (t_uncached) return nullptr;
    t_uncached = true;  // one attempt per thread
    pthread_once(&g_cacheKeyOnce, [] { g_cacheKeyMade = pthread_key_create(&g_cacheKey, &RetireThreadCache) == 0; });
    if (!g_cacheKeyMade) return nullptr;
    void* mem = g_processManager.Allocate(sizeof(ThreadCache));
    if (mem == nullptr) return nullptr;
    auto* cache = new (mem) ThreadCache;
    if (pthread_setspecific(g_cacheKey, cache) != 0) {
        cache->~ThreadCache();
        g_processManager.Free(mem);
        return nullptr;
    }
    g_processManager.AttachCache(*cache);
    t_cache = cache;
    t_uncached = false;
    return cache;
}

}  // namespace

MemoryManager& MemoryManager::Process() { return g_processManager; }

template <class Step>
void MemoryManager::RunAndReport(Step step) {
    SystemHeap::Failure failures[SystemHeap::kMaxPendingFailures];
    size_t failureCount = 0;
    {
        std::lock_guard<Lock> lock(mutex_);
        step();
        if (allocator_.System().HasFailures()) {
            failureCount = allocator_.System().TakeFailures(failures, SystemHeap::kMaxPendingFailures);
        }
    }
    if (failureCount > 0) ShowFailures(failures, failureCount);
}

void* MemoryManager::AllocateLocked(size_t bytes) {
    void* mem = allocator_.AllocateChunk(bytes);
    if (mem == nullptr && bytes < ChunkAllocator::kRequestLimit) mem = RetryWithStocks(bytes);
    return mem;
}

void* MemoryManager::RetryWithStocks(size_t bytes) {
    if (ReturnAllStocks() == 0) return nullptr;
    // The platform steps that fail again were shown for the first attempt already.
    const size_t failuresBefore = allocator_.System().FailureCount();
    void* mem = allocator_.AllocateChunk(bytes);
    allocator_.System().ForgetFailuresFrom(failuresBefore);
    return mem;
}

void* MemoryManager::Allocate(size_t bytes) {
    void* mem = nullptr;
    RunAndReport([&] { mem = AllocateLocked(bytes); });
    return mem;
}

void MemoryManager::Free(void* mem) {
    if (mem == nullptr) return;
    RunAndReport([&] { allocator_.FreeChunk(mem); });
}

void* MemoryManager::Refill(ThreadCache& cache, size_t bytes) {
    void* mem = nullptr;
    RunAndReport([&] {
        const size_t nb = ChunkAllocator::RequestToSize(bytes);
        const size_t cls = ThreadCache::ClassOf(nb);
        // Its owner under the lock: no one else touches the stock now. The fast path may
        // have missed while the stock was being taken back: whatever is left serves.
        if (ThreadCache::Chunk* p = cache.heads_[cls]) {
            cache.heads_[cls] = p->fd;
            --cache.counts_[cls];
            cache.bytes_ -= nb;
            mem = ChunkAllocator::ChunkToMem(p);
            return;
        }
        // A batch another thread gave up: the first chunk serves, the rest is the stock.
        SharedStock::Batch shared;
        if (shared_.Take(cls, &shared)) {
            mem = ChunkAllocator::ChunkToMem(shared.head);
            ThreadCache::Chunk* rest = shared.head->fd;
            const uint32_t restCount = shared.count - 1;
            if (restCount <= ThreadCache::Capacity(cls) &&
                cache.bytes_ + restCount * ThreadCache::ClassSize(cls) <= ThreadCache::kMaxBytes) {
                cache.heads_[cls] = rest;  // the list was empty
                cache.counts_[cls] = restCount;
                cache.bytes_ += restCount * ThreadCache::ClassSize(cls);
            } else {
                FreeList(rest);
            }
            return;
        }
        mem = allocator_.AllocateChunk(bytes);
        if (mem == nullptr) {
            mem = RetryWithStocks(bytes);
            return;
        }
        // The rest of the batch is taken in the allocator's own order and served in it.
        // It is only a stock: platform failures while taking it are not the caller's.
        void* batch[64];
        const size_t wanted = cache.NextRefill(cls) - 1;
        const size_t failuresBefore = allocator_.System().FailureCount();
        size_t got = 0;
        while (got < wanted && got < sizeof(batch) / sizeof(batch[0])) {
            void* extra = allocator_.AllocateChunk(bytes);
            if (extra == nullptr) break;
            batch[got++] = extra;
        }
        allocator_.System().ForgetFailuresFrom(failuresBefore);
        while (got > 0) {
            ThreadCache::Chunk* p = ChunkAllocator::MemToChunk(batch[--got]);
            const size_t size = ChunkAllocator::SizeOf(p);  // may exceed nb when served whole
            const size_t keptCls = ThreadCache::ClassOf(size);
            if (ThreadCache::Keeps(size) && cache.counts_[keptCls] < ThreadCache::Capacity(keptCls) &&
                cache.bytes_ + size <= ThreadCache::kMaxBytes) {
                cache.Push(p, keptCls);
            } else {
                allocator_.FreeChunk(batch[got]);
            }
        }
    });
    return mem;
}

void MemoryManager::ReturnToBins(ThreadCache& cache, size_t cls, size_t keep) {
    ThreadCache::Chunk* p = cache.CutOldest(cls, keep);
    while (p != nullptr) {
        ThreadCache::Chunk* next = p->fd;
        allocator_.FreeChunk(ChunkAllocator::ChunkToMem(p));
        p = next;
    }
}

void MemoryManager::FreeList(ThreadCache::Chunk* p) {
    while (p != nullptr) {
        ThreadCache::Chunk* next = p->fd;
        allocator_.FreeChunk(ChunkAllocator::ChunkToMem(p));
        p = next;
    }
}

void MemoryManager::Overflow(ThreadCache& cache, ChunkAllocator::Chunk* p, size_t size, bool keeps) {
    const size_t cls = keeps ? ThreadCache::ClassOf(size) : 0;
    // A full list hands its older half to the shared stock; the cut is made before the
    // lock is taken, so that the lock is held for the hand-over only.
    SharedStock::Batch cut;
    bool kept = false;
    if (keeps && cache.Enter()) {
        // A full list, or a full stock: the older half of this size goes.
        if (cache.counts_[cls] >= ThreadCache::Capacity(cls) ||
            (cache.bytes_ + size > ThreadCache::kMaxBytes && cache.counts_[cls] >= 2)) {
            cut.head = cache.CutTail(cls, cache.counts_[cls] / 2, &cut.count);
        }
        if (cache.counts_[cls] < ThreadCache::Capacity(cls) && cache.bytes_ + size <= ThreadCache::kMaxBytes) {
            cache.Push(p, cls);
            kept = true;
        }
        cache.Leave();
    }
    RunAndReport([&] {
        if (cut.head != nullptr && !shared_.Put(cls, cut)) FreeList(cut.head);
        if (kept) return;
        if (!keeps) {
            allocator_.FreeChunk(ChunkAllocator::ChunkToMem(p));
            return;
        }
        // The stock was being taken back, or is full of other sizes.
        if (cache.counts_[cls] >= ThreadCache::Capacity(cls)) ReturnToBins(cache, cls, ThreadCache::Capacity(cls) / 2);
        if (cache.bytes_ + size > ThreadCache::kMaxBytes) {
            allocator_.FreeChunk(ChunkAllocator::ChunkToMem(p));
            return;
        }
        cache.Push(p, cls);
    });
}

size_t MemoryManager::ReturnAllStocks() {
    size_t returned = 0;
    for (ThreadCache* cache = caches_; cache != nullptr; cache = cache->next_) {
        cache->Acquire();
        for (size_t c = 0; c < ThreadCache::kClassCount; ++c) {
            returned += cache->counts_[c];
            ReturnToBins(*cache, c, 0);
        }
        cache->Release();
    }
    for (size_t c = 0; c < ThreadCache::kClassCount; ++c) {
        SharedStock::Batch batch;
        while (shared_.Take(c, &batch)) {
            returned += batch.count;
            FreeList(batch.head);
        }
    }
    return returned;
}

void MemoryManager::AttachCache(ThreadCache& cache) {
    ThreadCache::ChooseBarrier();
    std::lock_guard<Lock> lock(mutex_);
    cache.previous_ = nullptr;
    cache.next_ = caches_;
    if (caches_ != nullptr) caches_->previous_ = &cache;
    caches_ = &cache;
}

void MemoryManager::DetachCache(ThreadCache& cache) {
    RunAndReport([&] {
        // Its owner, or a stock whose owner is gone.
        for (size_t c = 0; c < ThreadCache::kClassCount; ++c) ReturnToBins(cache, c, 0);
        if (cache.previous_ != nullptr) {
            cache.previous_->next_ = cache.next_;
        } else {
            caches_ = cache.next_;
        }
        if (cache.next_ != nullptr) cache.next_->previous_ = cache.previous_;
        cache.next_ = cache.previous_ = nullptr;
    });
}

AllocatorStatistics MemoryManager::Statistics() {
    std::lock_guard<Lock> lock(mutex_);
    return allocator_.Statistics();
}

CacheStatistics MemoryManager::CachedChunks() {
    std::lock_guard<Lock> lock(mutex_);
    CacheStatistics result;
    for (ThreadCache* cache = caches_; cache != nullptr; cache = cache->next_) {
        cache->Acquire();
        ++result.caches;
        for (size_t c = 0; c < ThreadCache::kClassCount; ++c) result.chunks += cache->counts_[c];
        result.bytes += cache->bytes_;
        cache->Release();
    }
    result.chunks += shared_.Chunks();
    result.bytes += shared_.Bytes();
    return result;
}

bool MemoryManager::IsStocked(const void* mem) {
    const ThreadCache::Chunk* target = ChunkAllocator::MemToChunk(mem);
    auto inList = [target](const ThreadCache::Chunk* p) {
        for (; p != nullptr; p = p->fd) {
            if (p == target) return true;
        }
        return false;
    };
    std::lock_guard<Lock> lock(mutex_);
    bool found = false;
    for (ThreadCache* cache = caches_; cache != nullptr && !found; cache = cache->next_) {
        cache->Acquire();
        for (size_t c = 0; c < ThreadCache::kClassCount && !found; ++c) found = inList(cache->heads_[c]);
        cache->Release();
    }
    for (size_t c = 0; c < ThreadCache::kClassCount && !found; ++c) {
        for (size_t i = 0; i < shared_.BatchCount(c) && !found; ++i) found = inList(shared_.BatchAt(c, i).head);
    }
    return found;
}

size_t MemoryManager::CommittedBytes() {
    std::lock_guard<Lock> lock(mutex_);
    return allocator_.System().CommittedBytes();
}

size_t MemoryManager::HeapReservationSize() {
    std::lock_guard<Lock> lock(mutex_);
    return allocator_.System().HeapReservationSize();
}

HeapCheckResult MemoryManager::CheckHeap() {
    std::lock_guard<Lock> lock(mutex_);
    for (ThreadCache* cache = caches_; cache != nullptr; cache = cache->next_) cache->Acquire();
    HeapCheckResult result = HeapChecker::Check(allocator_, caches_, &shared_);
    for (ThreadCache* cache = caches_; cache != nullptr; cache = cache->next_) cache->Release();
    return result;
}

void MemoryManager::ReleaseHeap() {
    std::lock_guard<Lock> lock(mutex_);
    allocator_.System().ReleaseAll();
}

void MemoryManager::ShowFailures(const SystemHeap::Failure* failures, size_t count) {
    if (t_showingFailure) return;
    t_showingFailure = true;
    for (size_t i = 0; i < count; ++i) {
        ReportAllocationFailure(kFailureFormat, failures[i].line, static_cast<int>(failures[i].error));
    }
    t_showingFailure = false;
}

void* MemAlloc(size_t bytes) {
    ThreadCache* cache = t_cache;
    if (cache == nullptr && (cache = MakeThreadCache()) == nullptr) return g_processManager.Allocate(bytes);
    return g_processManager.AllocateCached(*cache, bytes);
}

void MemFree(void* mem) {
    if (mem == nullptr) return;
    ThreadCache* cache = t_cache;
    if (cache == nullptr && (cache = MakeThreadCache()) == nullptr) {
        g_processManager.Free(mem);
        return;
    }
    g_processManager.FreeCached(*cache, mem);
}

void ReportAllocationFailure(const wchar_t* format, ...) {
    wchar_t text[kMaxFailureText];
    va_list args;
    va_start(args, format);
    int length = std::vswprintf(text, kMaxFailureText, format, args);
    va_end(args);
    if (length < 0) return;
    try {
        platform::MessageBox(std::wstring(text, static_cast<size_t>(length)), kFailureTitle, kBoxTopmost);
    } catch (const std::bad_alloc&) {
        // No memory left even for the box: nothing is shown, the allocation still fails.
    }
}
