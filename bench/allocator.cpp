// The memory manager next to the C library's malloc on the same work: small objects
// (16 to 64 bytes), mixed sizes up to 512 KB, and both with four threads on the memory
// manager's one lock. Each case runs as "<case>/MemAlloc" and "<case>/malloc", one row
// after the other, with items (allocations) per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "foundation/memory/MemAlloc.h"

namespace {

struct MemoryManagerHeap {
    static void* Allocate(size_t bytes) { return MemAlloc(bytes); }
    static void Free(void* mem) { MemFree(mem); }
};

struct LibcHeap {
    static void* Allocate(size_t bytes) { return std::malloc(bytes); }
    static void Free(void* mem) { std::free(mem); }
};

constexpr size_t kBatch = 1024;
constexpr size_t kSlots = 256;
constexpr size_t kOps = 4096;  // a power of two
constexpr double kMaxMixedLog2 = 19.0;  // 512 KB

void Touch(void* mem, size_t bytes) {
    auto* p = static_cast<volatile unsigned char*>(mem);
    p[0] = 1;
    p[bytes - 1] = 1;
}

// A batch of small objects, freed in a scrambled order.
template <class Heap>
void SmallObjects(benchmark::State& state) {
    std::mt19937 rng(17u + static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<size_t> size(16, 64);
    std::vector<size_t> sizes(kBatch);
    for (size_t& s : sizes) s = size(rng);
    std::vector<size_t> order(kBatch);
    for (size_t i = 0; i < kBatch; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<void*> blocks(kBatch);

    for (auto _ : state) {
        for (size_t i = 0; i < kBatch; ++i) {
            blocks[i] = Heap::Allocate(sizes[i]);
            Touch(blocks[i], sizes[i]);
        }
        for (size_t i : order) Heap::Free(blocks[i]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

// A working set of blocks from 1 byte to 512 KB (log-uniform), one replaced per step.
template <class Heap>
void MixedSizes(benchmark::State& state) {
    struct Op {
        size_t slot;
        size_t size;
    };
    std::mt19937 rng(29u + static_cast<unsigned>(state.thread_index()));
    std::uniform_real_distribution<double> exponent(0.0, kMaxMixedLog2);
    std::vector<Op> ops(kOps);
    for (Op& op : ops) op = {rng() % kSlots, static_cast<size_t>(std::exp2(exponent(rng)))};
    std::vector<void*> slots(kSlots, nullptr);

    size_t k = 0;
    for (auto _ : state) {
        const Op& op = ops[k++ & (kOps - 1)];
        Heap::Free(slots[op.slot]);
        slots[op.slot] = Heap::Allocate(op.size);
        Touch(slots[op.slot], op.size);
    }
    for (void* block : slots) Heap::Free(block);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void RegisterAll() {
    struct Case {
        const char* name;
        void (*memAlloc)(benchmark::State&);
        void (*libc)(benchmark::State&);
        int threads;
    };
    const Case cases[] = {
        {"small_objects", &SmallObjects<MemoryManagerHeap>, &SmallObjects<LibcHeap>, 1},
        {"mixed_sizes", &MixedSizes<MemoryManagerHeap>, &MixedSizes<LibcHeap>, 1},
        {"small_objects_4_threads", &SmallObjects<MemoryManagerHeap>, &SmallObjects<LibcHeap>, 4},
        {"mixed_sizes_4_threads", &MixedSizes<MemoryManagerHeap>, &MixedSizes<LibcHeap>, 4},
    };
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/MemAlloc").c_str(), c.memAlloc)
            ->Threads(c.threads)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string(c.name) + "/malloc").c_str(), c.libc)->Threads(c.threads)->UseRealTime();
    }
}

[[maybe_unused]] const bool g_registered = (RegisterAll(), true);

}  // namespace
