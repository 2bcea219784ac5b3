// The memory manager on heaps of the tests' own: trimming, the platform steps that fail
// and their boxes, growth across reservations, and the consistency checker.
#include <cstring>
#include <functional>
#include <random>

#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

using MemoryManagerTest = MemoryTest;

constexpr size_t kPage = platform::kPageSize;

TEST_F(MemoryManagerTest, FreeingNextToALargeTopGivesPagesBack) {
    PrivateHeap heap = MakeHeap();
    void* a = heap->Allocate(40 * kKB);
    void* b = heap->Allocate(40 * kKB);
    void* c = heap->Allocate(40 * kKB);
    void* guard = heap->Allocate(16);
    ASSERT_TRUE(a && b && c && guard);
    const size_t committed = heap->CommittedBytes();
    EXPECT_GE(committed, 120 * kKB);

    heap->Free(b);  // inside the heap: kept for reuse
    EXPECT_EQ(heap->CommittedBytes(), committed);
    heap->Free(guard);
    heap->Free(c);  // merges with b, the guard and the top, which now holds over 64 KB
    const size_t afterTrim = heap->CommittedBytes();
    EXPECT_LE(afterTrim, committed - 80 * kKB);
    EXPECT_EQ(afterTrim % kPage, 0u);
    EXPECT_EQ(heap->Statistics().heapBytes, afterTrim);

    heap->Free(a);
    ExpectHeapClean(*heap);
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

TEST_F(MemoryManagerTest, TopBelowTheTrimThresholdKeepsItsPages) {
    PrivateHeap heap = MakeHeap();
    void* a = heap->Allocate(40 * kKB);
    ASSERT_NE(a, nullptr);
    const size_t committed = heap->CommittedBytes();
    heap->Free(a);  // the top is about 44 KB: under 64 KB
    EXPECT_EQ(heap->CommittedBytes(), committed);
    ExpectHeapClean(*heap);
}

struct FailureCase {
    const char* name;
    std::function<void()> inject;
    size_t request;
    bool succeeds;
    std::vector<int> lines;
};

TEST_F(MemoryManagerTest, FailingPlatformStepsShowTheirBoxes) {
    const FailureCase cases[] = {
        // The heap cannot start; a separate area serves instead.
        {"first region entry", [] { platform::InjectProcessHeapFailure(1); }, 100, true, {4864}},
        // One refusal costs the reservation size a page, silently.
        {"reservation refused once", [] { platform::InjectReserveFailure(1); }, 100, true, {}},
        {"no reservation at all", [] { platform::InjectReserveFailure(1, 1 << 30); }, 100, false, {5011, 5234, 5251}},
        {"commit refused", [] { platform::InjectCommitFailure(1, 1 << 30); }, 100, false, {5083, 5090, 5251}},
        // Refused as a whole, granted page by page.
        {"commit refused once", [] { platform::InjectCommitFailure(1); }, 20000, true, {}},
        {"large block reservation refused", [] { platform::InjectReserveFailure(1); }, 300 * kKB, true, {5234}},
        {"large block commit refused",
         [] { platform::InjectCommitFailure(1, 1 << 30); },
         300 * kKB,
         false,
         {5251, 5083, 5090, 5251}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ClearMessageBoxes();
        PrivateHeap heap = MakeHeap();
        c.inject();
        void* p = heap->Allocate(c.request);
        platform::ClearInjectedFailures();
        EXPECT_EQ(p != nullptr, c.succeeds);
        EXPECT_EQ(FailureLines(), c.lines);
        if (p != nullptr) std::memset(p, 0x11, c.request);
        ExpectHeapClean(*heap);
        // Whatever happened, the heap goes on serving.
        void* q = heap->Allocate(1000);
        EXPECT_NE(q, nullptr);
        heap->Free(q);
        heap->Free(p);
        ExpectHeapClean(*heap);
    }
}

TEST_F(MemoryManagerTest, RefusedReservationShrinksTheReservationSize) {
    PrivateHeap heap = MakeHeap();
    platform::InjectReserveFailure(1, 2);
    void* p = heap->Allocate(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(heap->HeapReservationSize(), SystemHeap::RegionUnit() + 0x3200000 - 2 * kPage);
    heap->Free(p);
}

TEST_F(MemoryManagerTest, FailingReleaseStepsShowTheirBoxes) {
    {
        SCOPED_TRACE("large block");
        PrivateHeap heap = MakeHeap();
        void* p = heap->Allocate(300 * kKB);
        ASSERT_NE(p, nullptr);
        platform::InjectReleaseFailure(1);
        heap->Free(p);
        EXPECT_EQ(FailureLines(), std::vector<int>{5292});
        EXPECT_EQ(heap->Statistics().mappedBlocks, 0u);
        ExpectHeapClean(*heap);
    }
    {
        SCOPED_TRACE("decommit while trimming");
        platform::ClearMessageBoxes();
        PrivateHeap heap = MakeHeap();
        void* a = heap->Allocate(40 * kKB);
        void* b = heap->Allocate(40 * kKB);
        heap->Free(b);
        const size_t committed = heap->CommittedBytes();
        platform::InjectDecommitFailure(1);
        heap->Free(a);
        EXPECT_EQ(FailureLines(), std::vector<int>{5165});
        EXPECT_EQ(heap->CommittedBytes(), committed);
        EXPECT_EQ(heap->Statistics().heapBytes, committed);
        ExpectHeapClean(*heap);
        // The next chance to trim succeeds.
        heap->Free(heap->Allocate(40 * kKB));
        EXPECT_LT(heap->CommittedBytes(), committed);
        ExpectHeapClean(*heap);
    }
}

// Fills the heap's first region with blocks that all come from the top, up to the last
// one that still fits; the next block of the same size crosses into a new region.
class RegionFill {
public:
    static constexpr size_t kRequest = 200 * kKB;
    static constexpr size_t kChunk = CA::RequestToSize(kRequest);

    explicit RegionFill(MemoryManager& heap) : heap_(heap) {}

    // Allocates the first block; the heap's first region starts with it.
    bool Start() {
        void* first = heap_.Allocate(kRequest);
        if (first == nullptr) return false;
        blocks_.push_back(first);
        regionBase_ = reinterpret_cast<uintptr_t>(CA::MemToChunk(first));
        regionEnd_ = regionBase_ + heap_.HeapReservationSize();
        return true;
    }

    bool FillRegion() {
        while ((blocks_.size() + 1) * kChunk + CA::kMinChunkSize <= regionEnd_ - regionBase_) {
            void* p = heap_.Allocate(kRequest);
            if (p == nullptr) return false;
            blocks_.push_back(p);
        }
        return true;
    }

    bool AllAdjacent() const {
        for (size_t i = 1; i < blocks_.size(); ++i) {
            if (static_cast<char*>(blocks_[i]) - static_cast<char*>(blocks_[i - 1]) != static_cast<ptrdiff_t>(kChunk)) {
                return false;
            }
        }
        return true;
    }

    void FreeAllBackwards() {
        while (!blocks_.empty()) {
            heap_.Free(blocks_.back());
            blocks_.pop_back();
        }
    }

    void Add(void* p) { blocks_.push_back(p); }
    uintptr_t RegionEnd() const { return regionEnd_; }
    const std::vector<void*>& Blocks() const { return blocks_; }

private:
    MemoryManager& heap_;
    std::vector<void*> blocks_;
    uintptr_t regionBase_ = 0;
    uintptr_t regionEnd_ = 0;
};

TEST_F(MemoryManagerTest, HeapGoesOnDirectlyBehindItsRegion) {
    // Make room above the heap's first region: the host places reservations top-down,
    // so a hole is opened with a blocker at its upper end that goes again later.
    PrivateHeap heap = MakeHeap();
    const size_t region = SystemHeap::RegionUnit() + 0x3200000;
    char* hole = static_cast<char*>(platform::VirtualReserve(3 * region));
    ASSERT_NE(hole, nullptr);
    ASSERT_TRUE(platform::VirtualRelease(hole));
    void* blocker = platform::VirtualReserve(region, hole + 2 * region);
    if (blocker != hole + 2 * region) {
        if (blocker != nullptr) platform::VirtualRelease(blocker);
        GTEST_SKIP() << "the host's address space layout leaves no room to test this";
    }
    RegionFill fill(*heap);
    ASSERT_TRUE(fill.Start());
    const uintptr_t end = fill.RegionEnd();
    ASSERT_TRUE(platform::VirtualRelease(blocker));
    if (end < reinterpret_cast<uintptr_t>(hole) + region || end > reinterpret_cast<uintptr_t>(hole) + 2 * region) {
        fill.FreeAllBackwards();
        GTEST_SKIP() << "the heap's region landed outside the prepared hole";
    }

    ASSERT_TRUE(fill.FillRegion());
    void* crossing = heap->Allocate(RegionFill::kRequest);
    ASSERT_NE(crossing, nullptr);
    fill.Add(crossing);
    EXPECT_GT(reinterpret_cast<uintptr_t>(crossing) + RegionFill::kRequest, end);
    EXPECT_TRUE(fill.AllAdjacent());  // one heap through both regions
    EXPECT_TRUE(platform::MessageBoxes().empty());
    ExpectHeapClean(*heap);

    // Shrinking gives the second region back whole; a refusal is shown and retried later.
    platform::InjectReleaseFailure(1);
    fill.FreeAllBackwards();
    EXPECT_EQ(FailureLines(), std::vector<int>{5125});
    EXPECT_LE(heap->CommittedBytes(), 2 * kPage);
    ExpectHeapClean(*heap);
}

struct CrossingCase {
    const char* name;
    std::function<void()> inject;
    std::vector<int> lines;
};

TEST_F(MemoryManagerTest, HeapGoesOnInANewRegionElsewhere) {
    const CrossingCase cases[] = {
        {"no failure", [] {}, {}},
        // The old region's rest cannot be committed: a separate area serves instead.
        {"rest of the region refused", [] { platform::InjectCommitFailure(1, 2); }, {4910, 4917}},
        {"region entry refused", [] { platform::InjectProcessHeapFailure(1); }, {5055}},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ClearMessageBoxes();
        PrivateHeap heap = MakeHeap();
        RegionFill fill(*heap);
        ASSERT_TRUE(fill.Start());
        // Keep the address behind the region taken, whoever holds it.
        void* blocker = platform::VirtualReserve(kPage, reinterpret_cast<void*>(fill.RegionEnd()));
        ASSERT_TRUE(fill.FillRegion());
        ASSERT_TRUE(fill.AllAdjacent());
        const size_t committedBefore = heap->CommittedBytes();

        c.inject();
        void* crossing = heap->Allocate(RegionFill::kRequest);
        platform::ClearInjectedFailures();
        ASSERT_NE(crossing, nullptr);
        fill.Add(crossing);
        EXPECT_EQ(FailureLines(), c.lines);
        EXPECT_FALSE(fill.AllAdjacent());
        EXPECT_GT(heap->CommittedBytes(), committedBefore);
        std::memset(crossing, 0x22, RegionFill::kRequest);
        ExpectHeapClean(*heap);

        // The old region's rest was closed with fence posts and freed for reuse.
        void* small = heap->Allocate(100);
        ASSERT_NE(small, nullptr);
        fill.Add(small);
        ExpectHeapClean(*heap);
        fill.FreeAllBackwards();
        ExpectHeapClean(*heap);
        if (blocker != nullptr) platform::VirtualRelease(blocker);
    }
}

// Random work on one heap, checked after every step; blocks carry a pattern that must
// survive until they are freed.
TEST_F(MemoryManagerTest, RandomWorkKeepsTheHeapConsistent) {
    PrivateHeap heap = MakeHeap();
    struct Block {
        unsigned char* p = nullptr;
        size_t size = 0;
        unsigned char tag = 0;
    };
    std::vector<Block> live(64);
    std::mt19937 rng(1103);
    auto randomSize = [&rng] {
        // Log-uniform from 1 byte to 640 KB: every bin range gets its share.
        std::uniform_real_distribution<double> exponent(0.0, 19.3);
        return static_cast<size_t>(std::exp2(exponent(rng)));
    };
    auto patternLength = [](size_t size) { return size < 256 ? size : size_t{256}; };
    for (int step = 0; step < 3000; ++step) {
        Block& b = live[rng() % live.size()];
        if (b.p == nullptr) {
            b.size = randomSize();
            b.p = static_cast<unsigned char*>(heap->Allocate(b.size));
            ASSERT_NE(b.p, nullptr) << "step " << step;
            ASSERT_GE(CA::UsableSize(b.p), b.size);
            b.tag = static_cast<unsigned char>(step);
            std::memset(b.p, b.tag, patternLength(b.size));
            std::memset(b.p + b.size - patternLength(b.size), b.tag, patternLength(b.size));
        } else {
            for (size_t i = 0; i < patternLength(b.size); ++i) {
                ASSERT_EQ(b.p[i], b.tag) << "step " << step;
                ASSERT_EQ(b.p[b.size - 1 - i], b.tag) << "step " << step;
            }
            heap->Free(b.p);
            b = Block{};
        }
        HeapCheckResult check = heap->CheckHeap();
        ASSERT_TRUE(check.ok) << "step " << step << ": " << check.message;
    }
    for (Block& b : live) heap->Free(b.p);
    ExpectHeapClean(*heap);
    EXPECT_EQ(heap->Statistics().mappedBlocks, 0u);
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

TEST_F(MemoryManagerTest, CheckerFindsDamagedHeaders) {
    struct Damage {
        const char* name;
        const char* expected;  // part of the checker's message
        size_t CA::Chunk::*field;
        bool freedChunk;  // damage the free chunk, else the one after it
        size_t value;
    };
    const Damage damages[] = {
        {"size of a free chunk", "", &CA::Chunk::size, true, 24},
        {"footer of a free chunk", "footer", &CA::Chunk::prevSize, false, 48},
        {"free chunk marked in use", "", &CA::Chunk::size, false, 0},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        PrivateHeap heap = MakeHeap();
        void* a = heap->Allocate(1000);
        void* b = heap->Allocate(1000);
        void* c = heap->Allocate(1000);
        heap->Free(b);
        ExpectHeapClean(*heap);
        CA::Chunk* freed = CA::MemToChunk(b);
        CA::Chunk* target = d.freedChunk ? freed : CA::MemToChunk(c);
        size_t saved = target->*d.field;
        // "Marked in use": the following chunk's previous-in-use bit set again.
        target->*d.field = d.value != 0 ? d.value : saved | CA::kPrevInUse;
        HeapCheckResult check = heap->CheckHeap();
        EXPECT_FALSE(check.ok);
        EXPECT_NE(std::string(check.message).find(d.expected), std::string::npos) << check.message;
        target->*d.field = saved;
        ExpectHeapClean(*heap);
        heap->Free(a);
        heap->Free(c);
    }
}

}  // namespace
}  // namespace memtest
