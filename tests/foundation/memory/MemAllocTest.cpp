// MemAlloc and MemFree on the process-wide heap.
#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

using MemAllocTest = MemoryTest;

TEST_F(MemAllocTest, ZeroBytesGiveAUsableMinimumChunk) {
    void* a = MemAlloc(0);
    void* b = MemAlloc(0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % CA::kAlignment, 0u);
    // A free chunk too small to split may serve whole; never less than the minimum.
    ASSERT_GE(CA::UsableSize(a), CA::kMinChunkSize - CA::kSizeSize);
    std::memset(a, 0xA5, CA::UsableSize(a));
    std::memset(b, 0x5A, CA::UsableSize(b));
    EXPECT_EQ(static_cast<unsigned char*>(a)[CA::UsableSize(a) - 1], 0xA5);
    MemFree(a);
    MemFree(b);
    MemFree(nullptr);
    ExpectHeapClean(MemoryManager::Process());

    // On a fresh heap it is exactly the minimum chunk.
    PrivateHeap heap = MakeHeap();
    void* c = heap->Allocate(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CA::SizeOf(CA::MemToChunk(c)), CA::kMinChunkSize);
    heap->Free(c);
}

TEST_F(MemAllocTest, RequestsAtTheTopOfTheRangeFailWithoutABox) {
    AllocatorStatistics before = MemoryManager::Process().Statistics();
    for (size_t bytes : {CA::kRequestLimit, CA::kRequestLimit + 1, SIZE_MAX}) {
        EXPECT_EQ(MemAlloc(bytes), nullptr) << bytes;
    }
    EXPECT_TRUE(platform::MessageBoxes().empty());
    EXPECT_EQ(MemoryManager::Process().Statistics().maxMappedBlocks, before.maxMappedBlocks);
}

// Allocates `kCount` blocks, frees them in order and allocates again: blocks of the
// request's own chunk size come back newest first. (On a heap with history an odd block
// may have been a larger free chunk served whole; those are left out.) Fixed arrays:
// nothing else may allocate between the frees and the reuse. Returns how many came back.
template <class Alloc, class Free>
size_t CheckLastInFirstOut(size_t request, Alloc alloc, Free release) {
    constexpr size_t kCount = 12;
    std::array<void*, kCount> blocks = {};
    std::array<void*, kCount> expected = {};
    std::array<void*, kCount> again = {};
    for (void*& block : blocks) block = alloc(request);
    void* guard = alloc(request);  // keeps the last block off the top
    size_t count = 0;
    for (size_t i = kCount; i-- > 0;) {
        if (CA::SizeOf(CA::MemToChunk(blocks[i])) == CA::RequestToSize(request)) expected[count++] = blocks[i];
    }
    for (void* block : blocks) release(block);
    for (size_t i = 0; i < count; ++i) again[i] = alloc(request);
    EXPECT_EQ(again, expected) << request;
    for (size_t i = 0; i < count; ++i) release(again[i]);
    release(guard);
    return count;
}

TEST_F(MemAllocTest, FreedSmallBlocksAreReusedLastInFirstOut) {
    PrivateHeap heap = MakeHeap();
    for (size_t request : {size_t{1}, size_t{24}, size_t{40}, size_t{64}}) {
        SCOPED_TRACE(request);
        // On a thread of its own, whose stock starts empty: this thread's stock may be
        // full from earlier tests, and a full stock passes frees to the heap and the
        // shared stock, whose order then depends on what other threads left there.
        size_t viaStock = 0;
        std::thread([&viaStock, request] { viaStock = CheckLastInFirstOut(request, MemAlloc, MemFree); }).join();
        EXPECT_GT(viaStock, 0u);
        // A fresh heap serves every block at its own size.
        EXPECT_EQ(CheckLastInFirstOut(
                      request, [&heap](size_t n) { return heap->Allocate(n); }, [&heap](void* p) { heap->Free(p); }),
                  12u);
    }
    ExpectHeapClean(MemoryManager::Process());
    ExpectHeapClean(*heap);
}

TEST_F(MemAllocTest, LargeRequestsAreMappedAndGivenBackAtOnce) {
    struct Case {
        size_t request;
        bool mapped;
    };
    // The chunk size (request + 8, rounded up to 16) decides: 256 KB and more are mapped.
    const Case cases[] = {{256 * kKB - 24, false}, {256 * kKB - 8, true}, {300 * kKB, true}};
    MemoryManager& manager = MemoryManager::Process();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const std::vector<void*> soaked = SoakUpFreeChunks(c.request);
        AllocatorStatistics before = manager.Statistics();
        size_t committedBefore = manager.CommittedBytes();
        void* p = MemAlloc(c.request);
        ASSERT_NE(p, nullptr);
        ASSERT_GE(CA::UsableSize(p), c.request);
        std::memset(p, 0x3C, c.request);
        CA::Chunk* chunk = CA::MemToChunk(p);
        EXPECT_EQ(CA::IsMapped(chunk), c.mapped);
        EXPECT_EQ(manager.Statistics().mappedBlocks, before.mappedBlocks + (c.mapped ? 1 : 0));
        if (!c.mapped) {
            MemFree(p);
            FreeAll(soaked);
            continue;
        }
        EXPECT_GE(manager.CommittedBytes(), committedBefore + c.request);
        MemFree(p);
        AllocatorStatistics after = manager.Statistics();
        EXPECT_EQ(after.mappedBlocks, before.mappedBlocks);
        EXPECT_EQ(after.mappedBytes, before.mappedBytes);
        EXPECT_GE(after.maxMappedBlocks, before.mappedBlocks + 1);
        EXPECT_EQ(manager.CommittedBytes(), committedBefore);
        // The block's address space is gone, not merely kept for later.
        EXPECT_FALSE(platform::VirtualCommit(chunk, platform::kPageSize));
        EXPECT_EQ(platform::VirtualLastError(), platform::kErrorInvalidAddress);
        FreeAll(soaked);
    }
    EXPECT_TRUE(platform::MessageBoxes().empty());
    ExpectHeapClean(manager);
}

TEST_F(MemAllocTest, RefusedCommitShowsTheBoxAndAnswersNull) {
    // A free stretch inside the heap, so that showing the box needs no new memory.
    void* room = MemAlloc(200 * kKB);
    void* guard = MemAlloc(16);
    MemFree(room);
    // Larger than anything the heap may hold free after earlier tests, so that only the
    // system can serve it.
    const size_t request = std::max<size_t>(300 * kKB, MemoryManager::Process().Statistics().heapBytes + 64 * kKB);

    platform::InjectCommitFailure(1, 1 << 30);
    void* p = MemAlloc(request);
    platform::ClearInjectedFailures();
    EXPECT_EQ(p, nullptr);
    std::vector<int> lines = FailureLines();
    ASSERT_FALSE(lines.empty());
    // The direct mapping fails first, then the heap growth, then the separate area.
    EXPECT_EQ(lines, (std::vector<int>{5251, 5083, 5090, 5251}));

    // The program goes on: the same request succeeds once the system gives memory again.
    platform::ClearMessageBoxes();
    p = MemAlloc(request);
    EXPECT_NE(p, nullptr);
    EXPECT_TRUE(platform::MessageBoxes().empty());
    MemFree(p);
    MemFree(guard);
    ExpectHeapClean(MemoryManager::Process());
}

TEST(ReportAllocationFailure, FormatsIntoATopmostBox) {
    platform::ClearMessageBoxes();
    ReportAllocationFailure(L"Memory allocation failed!\nLine: %d\nError: %d", 5083, 8);
    std::wstring tooLong(1100, L'x');
    ReportAllocationFailure(L"%ls", tooLong.c_str());  // cannot be formatted: no box
    std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Memory allocation failed!\nLine: 5083\nError: 8");
    EXPECT_EQ(boxes[0].title, L"EXCEPTION");
    EXPECT_EQ(boxes[0].flags, kBoxTopmost);
    platform::ClearMessageBoxes();
}

}  // namespace
}  // namespace memtest
