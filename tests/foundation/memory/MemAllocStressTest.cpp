// Many threads on the one lock: random sizes, frees interleaved across threads' lifetimes,
// and the heap checked while they run and after.
#include <atomic>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

constexpr int kThreads = 8;
constexpr int kStepsPerThread = 400;
constexpr size_t kSlots = 24;
constexpr size_t kMaxRequest = 512 * kKB;

struct Block {
    unsigned char* p = nullptr;
    size_t size = 0;
    unsigned char tag = 0;
};

size_t PatternLength(size_t size) { return size < 64 ? size : 64; }

void Stamp(const Block& b) {
    std::memset(b.p, b.tag, PatternLength(b.size));
    std::memset(b.p + b.size - PatternLength(b.size), b.tag, PatternLength(b.size));
}

bool Intact(const Block& b) {
    for (size_t i = 0; i < PatternLength(b.size); ++i) {
        if (b.p[i] != b.tag || b.p[b.size - 1 - i] != b.tag) return false;
    }
    return true;
}

TEST(MemAllocStress, ThreadsLeaveTheHeapConsistent) {
    MemoryManager& manager = MemoryManager::Process();
    const size_t mappedBefore = manager.Statistics().mappedBlocks;
    std::atomic<int> finished{0};
    std::atomic<int> damaged{0};
    std::atomic<int> refused{0};
    std::atomic<int> checked{0};

    auto work = [&](int id) {
        std::mt19937 rng(static_cast<unsigned>(7919 * (id + 1)));
        // Sizes from 1 byte to 512 KB, log-uniform so that fast, small, large and mapped
        // blocks all come up.
        std::uniform_real_distribution<double> exponent(0.0, std::log2(static_cast<double>(kMaxRequest)));
        Block slots[kSlots];
        for (int step = 0; step < kStepsPerThread; ++step) {
            // Half-way, wait for a check of the heap while the blocks are held: on a busy
            // machine the workers could otherwise all finish before the first check.
            if (step == kStepsPerThread / 2) {
                while (checked.load() == 0) std::this_thread::yield();
            }
            Block& b = slots[rng() % kSlots];
            if (b.p == nullptr) {
                b.size = static_cast<size_t>(std::exp2(exponent(rng)));
                b.p = static_cast<unsigned char*>(MemAlloc(b.size));
                if (b.p == nullptr) {
                    ++refused;
                    b = Block{};
                    continue;
                }
                b.tag = static_cast<unsigned char>(id * 31 + step);
                Stamp(b);
            } else {
                if (!Intact(b)) ++damaged;
                MemFree(b.p);
                b = Block{};
            }
        }
        for (Block& b : slots) {
            if (b.p == nullptr) continue;
            if (!Intact(b)) ++damaged;
            MemFree(b.p);
        }
        ++finished;
    };

    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(work, i);
    // Check the heap while the workers run; the check holds the same lock.
    int checks = 0;
    while (finished.load() < kThreads) {
        HeapCheckResult check = manager.CheckHeap();
        ASSERT_TRUE(check.ok) << check.message;
        ++checks;
        checked.store(checks);
    }
    for (std::thread& t : threads) t.join();

    EXPECT_GT(checks, 0);
    EXPECT_EQ(damaged.load(), 0);
    EXPECT_EQ(refused.load(), 0);
    ExpectHeapClean(manager);
    EXPECT_EQ(manager.Statistics().mappedBlocks, mappedBefore);
}

}  // namespace
}  // namespace memtest
