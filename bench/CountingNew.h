#pragma once
// The program's own global operator new and delete, counting calls, so a benchmark can report
// the allocations of one operation; with BENCH_COUNT_LIVE_BYTES defined before the include
// also the heap bytes held (a size lookup per call, kept out of the timings of the others).
// Include it in one source file of a benchmark program only: it defines the operators.
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// The counting operators pair malloc with free; inlined into the standard containers they
// look mismatched to the compiler.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace benchheap {
inline std::atomic<int64_t> allocations{0};
inline std::atomic<int64_t> liveBytes{0};
// Called at every counted allocation while set (a benchmark's trace of where they come from).
inline void (*onAllocation)(std::size_t size) = nullptr;
}  // namespace benchheap

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
#ifdef BENCH_COUNT_LIVE_BYTES
    benchheap::liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
#endif
    benchheap::allocations.fetch_add(1, std::memory_order_relaxed);
    if (benchheap::onAllocation != nullptr) benchheap::onAllocation(size);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
#ifdef BENCH_COUNT_LIVE_BYTES
    benchheap::liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
#endif
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
