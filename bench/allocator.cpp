// The memory manager (MemAlloc/MemFree) next to what a user would pick instead: the C
// library's malloc and mimalloc. mimalloc is loaded with dlopen so that it does not replace
// malloc for the whole program (jemalloc and tcmalloc cannot be loaded that way).
//
// Each case runs as "<case>/<heap>", one heap after the other; the table printed at the end
// gives every heap's rate as a ratio of the C library's rate (above 1: faster than malloc).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/memory/MemAlloc.h"

namespace {

struct Heap {
    std::string name;
    void* (*allocate)(size_t) = nullptr;
    void (*release)(void*) = nullptr;
};

void* LibcAllocate(size_t bytes) { return std::malloc(bytes); }
void LibcFree(void* mem) { std::free(mem); }

// A peer allocator from its shared library, loaded locally so that it serves only the
// calls made through the returned table.
bool LoadPeer(const char* name, const char* library, const char* allocate, const char* release, Heap* heap) {
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (handle == nullptr) {
        std::fprintf(stderr, "allocator bench: %s not available (%s)\n", name, ::dlerror());
        return false;
    }
    heap->name = name;
    heap->allocate = reinterpret_cast<void* (*)(size_t)>(::dlsym(handle, allocate));
    heap->release = reinterpret_cast<void (*)(void*)>(::dlsym(handle, release));
    return heap->allocate != nullptr && heap->release != nullptr;
}

std::vector<Heap>& Heaps() {
    static std::vector<Heap> heaps = [] {
        std::vector<Heap> list{{"MemAlloc", &MemAlloc, &MemFree}, {"malloc", &LibcAllocate, &LibcFree}};
        Heap peer;
        if (LoadPeer("mimalloc", "libmimalloc.so.2", "mi_malloc", "mi_free", &peer)) list.push_back(peer);
        return list;
    }();
    return heaps;
}

// A standard allocator over one of the heaps, for the container workloads.
template <class T>
struct HeapAllocator {
    using value_type = T;
    const Heap* heap;
    explicit HeapAllocator(const Heap* h) : heap(h) {}
    template <class U>
    HeapAllocator(const HeapAllocator<U>& other) : heap(other.heap) {}
    T* allocate(size_t n) {
        void* p = heap->allocate(n * sizeof(T));
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { heap->release(p); }
    template <class U>
    bool operator==(const HeapAllocator<U>& other) const {
        return heap == other.heap;
    }
};

using HString = std::basic_string<char, std::char_traits<char>, HeapAllocator<char>>;
template <class T>
using HVector = std::vector<T, HeapAllocator<T>>;
using HMap = std::map<HString, int, std::less<HString>, HeapAllocator<std::pair<const HString, int>>>;

constexpr size_t kBatch = 1024;
constexpr size_t kSlots = 256;
constexpr size_t kOps = 4096;  // a power of two

void Touch(void* mem, size_t bytes) {
    auto* p = static_cast<volatile unsigned char*>(mem);
    p[0] = 1;
    p[bytes - 1] = 1;
}

// A batch of small objects (16 to 64 bytes), freed in a scrambled order.
void SmallObjects(benchmark::State& state, const Heap* heap) {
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
            blocks[i] = heap->allocate(sizes[i]);
            Touch(blocks[i], sizes[i]);
        }
        for (size_t i : order) heap->release(blocks[i]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

// What a program does all day: strings made and copied, a growing vector, a map keyed by
// strings, all torn down again.
void ProgramTrace(benchmark::State& state, const Heap* heap) {
    constexpr int kStrings = 64;
    std::mt19937 rng(41u + static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<int> length(4, 120);
    std::vector<int> lengths(kStrings);
    for (int& l : lengths) l = length(rng);
    const HeapAllocator<char> alloc(heap);

    for (auto _ : state) {
        HVector<HString> strings{HeapAllocator<HString>(heap)};
        HMap index{HeapAllocator<std::pair<const HString, int>>(heap)};
        HVector<int> numbers{HeapAllocator<int>(heap)};
        for (int i = 0; i < kStrings; ++i) {
            strings.emplace_back(static_cast<size_t>(lengths[static_cast<size_t>(i)]), static_cast<char>('a' + i % 26),
                                 alloc);
            index.emplace(strings.back(), i);
            for (int k = 0; k < 4; ++k) numbers.push_back(i * k);
        }
        HString joined(alloc);
        for (const auto& [key, value] : index) {
            if (value % 8 == 0) joined += key;
        }
        benchmark::DoNotOptimize(joined.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Threads in pairs: the producer allocates and fills blocks, the consumer reads and frees
// them, so every block is freed by a thread other than the one that allocated it.
struct alignas(64) Ring {
    static constexpr size_t kCapacity = 1024;  // a power of two
    std::atomic<size_t> head{0};
    alignas(64) std::atomic<size_t> tail{0};
    alignas(64) void* items[kCapacity] = {};
};

void ProducerConsumer(benchmark::State& state, const Heap* heap) {
    static Ring rings[8];
    constexpr size_t kPerIteration = 256;
    Ring& ring = rings[static_cast<size_t>(state.thread_index()) / 2];
    const bool producer = state.thread_index() % 2 == 0;
    std::mt19937 rng(53u + static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<size_t> size(16, 256);
    std::vector<size_t> sizes(kPerIteration);
    for (size_t& s : sizes) s = size(rng);

    for (auto _ : state) {
        for (size_t i = 0; i < kPerIteration; ++i) {
            if (producer) {
                void* p = heap->allocate(sizes[i]);
                Touch(p, sizes[i]);
                size_t t = ring.tail.load(std::memory_order_relaxed);
                while (t - ring.head.load(std::memory_order_acquire) == Ring::kCapacity) std::this_thread::yield();
                ring.items[t & (Ring::kCapacity - 1)] = p;
                ring.tail.store(t + 1, std::memory_order_release);
            } else {
                size_t h = ring.head.load(std::memory_order_relaxed);
                while (ring.tail.load(std::memory_order_acquire) == h) std::this_thread::yield();
                void* p = ring.items[h & (Ring::kCapacity - 1)];
                ring.head.store(h + 1, std::memory_order_release);
                benchmark::DoNotOptimize(*static_cast<volatile unsigned char*>(p));
                heap->release(p);
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPerIteration));
}

// Many vectors growing side by side, element by element, without reserve.
void VectorGrowth(benchmark::State& state, const Heap* heap) {
    constexpr int kVectors = 32;
    constexpr int kElements = 256;
    for (auto _ : state) {
        std::vector<HVector<int>> vectors(kVectors, HVector<int>(HeapAllocator<int>(heap)));
        for (int e = 0; e < kElements; ++e) {
            for (auto& v : vectors) v.push_back(e);
        }
        benchmark::DoNotOptimize(vectors.back().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Strings growing side by side by short appends, as text is assembled.
void StringGrowth(benchmark::State& state, const Heap* heap) {
    constexpr int kStrings = 32;
    constexpr int kAppends = 100;
    const HeapAllocator<char> alloc(heap);
    for (auto _ : state) {
        std::vector<HString> strings(kStrings, HString(alloc));
        for (int a = 0; a < kAppends; ++a) {
            for (auto& s : strings) s.append("segment", 7);
        }
        benchmark::DoNotOptimize(strings.back().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// A working set of blocks of log-uniform size between `minLog2` and `maxLog2`, one
// replaced per step.
void ReplaceBlocks(benchmark::State& state, const Heap* heap, double minLog2, double maxLog2) {
    struct Op {
        size_t slot;
        size_t size;
    };
    std::mt19937 rng(29u + static_cast<unsigned>(state.thread_index()));
    std::uniform_real_distribution<double> exponent(minLog2, maxLog2);
    std::vector<Op> ops(kOps);
    for (Op& op : ops) op = {rng() % kSlots, static_cast<size_t>(std::exp2(exponent(rng)))};
    std::vector<void*> slots(kSlots, nullptr);

    size_t k = 0;
    for (auto _ : state) {
        const Op& op = ops[k++ & (kOps - 1)];
        heap->release(slots[op.slot]);
        slots[op.slot] = heap->allocate(op.size);
        Touch(slots[op.slot], op.size);
    }
    for (void* block : slots) heap->release(block);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// 16 bytes to 512 KB.
void MixedSizes(benchmark::State& state, const Heap* heap) { ReplaceBlocks(state, heap, 4.0, 19.0); }
// 16 bytes to 256 KB: the same without the blocks that are mapped on their own.
void MixedHeapSizes(benchmark::State& state, const Heap* heap) { ReplaceBlocks(state, heap, 4.0, 18.0); }
// Only blocks that are mapped on their own: 256 KB to 512 KB.
void LargeBlocks(benchmark::State& state, const Heap* heap) { ReplaceBlocks(state, heap, 18.0, 19.0); }

struct Case {
    const char* name;
    void (*run)(benchmark::State&, const Heap*);
    int threads;
};

const Case kCases[] = {
    {"small_objects_1t", &SmallObjects, 1},
    {"small_objects_4t", &SmallObjects, 4},
    {"small_objects_8t", &SmallObjects, 8},
    {"program_trace_1t", &ProgramTrace, 1},
    {"program_trace_4t", &ProgramTrace, 4},
    {"producer_consumer_2t", &ProducerConsumer, 2},
    {"producer_consumer_8t", &ProducerConsumer, 8},
    {"vector_growth", &VectorGrowth, 1},
    {"string_growth", &StringGrowth, 1},
    {"mixed_16B_512KB", &MixedSizes, 1},
    {"mixed_16B_256KB", &MixedHeapSizes, 1},
    {"large_256KB_512KB", &LargeBlocks, 1},
};

void RegisterAll() {
    for (const Case& c : kCases) {
        for (const Heap& heap : Heaps()) {
            benchmark::RegisterBenchmark((std::string(c.name) + "/" + heap.name).c_str(), c.run, &heap)
                ->Threads(c.threads)
                ->UseRealTime();
        }
    }
}

// The console rows, then one line per case with each heap's rate relative to malloc.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            size_t slash = name.rfind('/');
            auto rate = run.counters.find("items_per_second");
            if (slash == std::string::npos || rate == run.counters.end()) continue;
            rates_[name.substr(0, slash)][name.substr(slash + 1)] = rate->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s", "ratio to malloc");
        for (const Heap& heap : Heaps()) std::printf("%12s", heap.name.c_str());
        std::printf("\n");
        for (const Case& c : kCases) {
            auto found = rates_.find(c.name);
            if (found == rates_.end()) continue;
            auto libc = found->second.find("malloc");
            if (libc == found->second.end() || libc->second <= 0) continue;
            std::printf("%-24s", c.name);
            for (const Heap& heap : Heaps()) {
                auto r = found->second.find(heap.name);
                if (r == found->second.end()) {
                    std::printf("%12s", "-");
                } else {
                    std::printf("%11.2fx", r->second / libc->second);
                }
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
