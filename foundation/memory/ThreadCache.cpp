#include "foundation/memory/ThreadCache.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_THREAD__)
// The thread sanitizer cannot see the barrier's ordering: exchanges only.
constexpr bool kMayUseBarrier = false;
#else
constexpr bool kMayUseBarrier = true;
#endif

bool RegisterBarrier() {
    return ::syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
}

void ProcessBarrier() { ::syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0); }

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

void ThreadCache::ChooseBarrier() {
    static const bool chosen = [] {
        asymmetric_ = kMayUseBarrier && RegisterBarrier();
        return true;
    }();
    (void)chosen;
}

void ThreadCache::Acquire() {
    if (!asymmetric_) {
        while (busy_.exchange(true, std::memory_order_acquire)) Pause();
        return;
    }
    taking_.store(true, std::memory_order_seq_cst);
    // Every thread of the process passes a full barrier: an owner that marked itself busy
    // before it is seen busy now, one that marks itself later sees `taking_`.
    ProcessBarrier();
    while (busy_.load(std::memory_order_acquire)) Pause();
}

ThreadCache::Chunk* ThreadCache::CutOldest(size_t cls, size_t keep) {
    if (counts_[cls] <= keep) return nullptr;
    Chunk* cut = nullptr;
    if (keep == 0) {
        cut = heads_[cls];
        heads_[cls] = nullptr;
    } else {
        Chunk* last = heads_[cls];
        for (size_t i = 1; i < keep; ++i) last = last->fd;
        cut = last->fd;
        last->fd = nullptr;
    }
    bytes_ -= (counts_[cls] - keep) * ClassSize(cls);
    counts_[cls] = static_cast<uint32_t>(keep);
    // Reversed, so that the oldest goes back first and the heap's own bins end with the
    // newest on top, as if the chunks had been freed there in the first place.
    Chunk* oldestFirst = nullptr;
    while (cut != nullptr) {
        Chunk* next = cut->fd;
        cut->fd = oldestFirst;
        oldestFirst = cut;
        cut = next;
    }
    return oldestFirst;
}

ThreadCache::Chunk* ThreadCache::CutTail(size_t cls, size_t keep, uint32_t* count) {
    *count = 0;
    if (keep == 0 || counts_[cls] <= keep) return nullptr;
    Chunk* last = heads_[cls];
    for (size_t i = 1; i < keep; ++i) last = last->fd;
    Chunk* cut = last->fd;
    last->fd = nullptr;
    *count = counts_[cls] - static_cast<uint32_t>(keep);
    bytes_ -= *count * ClassSize(cls);
    counts_[cls] = static_cast<uint32_t>(keep);
    return cut;
}

