// The threads' stocks of small chunks in front of the memory manager's lock: served last in
// first out, in use as far as the heap walk knows, taken back before an allocation fails,
// and given back when their thread ends.
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "tests/foundation/memory/MemoryHeapFixture.h"

namespace memtest {
namespace {

using ThreadCacheTest = MemoryTest;

// One-shot signals between a test and its worker thread; nothing here allocates.
class Gate {
public:
    void Open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

TEST_F(ThreadCacheTest, StockServesLastInFirstOutAndGoesBackWhenDetached) {
    PrivateHeap heap = MakeHeap();
    ThreadCache cache;
    heap->AttachCache(cache);
    for (size_t request : {size_t{1}, size_t{64}, size_t{100}, size_t{1000}}) {
        SCOPED_TRACE(request);
        std::array<void*, 12> blocks = {};
        for (void*& block : blocks) block = heap->AllocateCached(cache, request);
        for (void* block : blocks) heap->FreeCached(cache, block);
        for (size_t i = blocks.size(); i-- > 0;) EXPECT_EQ(heap->AllocateCached(cache, request), blocks[i]);
        for (void* block : blocks) heap->FreeCached(cache, block);
    }
    CacheStatistics held = heap->CachedChunks();
    EXPECT_EQ(held.caches, 1u);
    EXPECT_GE(held.chunks, 4 * 12u);
    HeapCheckResult check = heap->CheckHeap();
    EXPECT_TRUE(check.ok) << check.message;
    EXPECT_EQ(check.cachedChunks, held.chunks);

    heap->DetachCache(cache);
    EXPECT_EQ(heap->CachedChunks().caches, 0u);
    EXPECT_EQ(heap->CachedChunks().chunks, 0u);
    check = heap->CheckHeap();
    EXPECT_TRUE(check.ok) << check.message;
    EXPECT_EQ(check.cachedChunks, 0u);
    // Everything went back: merged, it serves a block of their combined size in place.
    const size_t committed = heap->CommittedBytes();
    void* merged = heap->Allocate(8 * kKB);
    EXPECT_NE(merged, nullptr);
    EXPECT_EQ(heap->CommittedBytes(), committed);
    heap->Free(merged);
}

TEST_F(ThreadCacheTest, HeapWalkChecksStockedChunksAsInUse) {
    PrivateHeap heap = MakeHeap();
    ThreadCache cache;
    heap->AttachCache(cache);
    void* a = heap->AllocateCached(cache, 200);
    void* b = heap->AllocateCached(cache, 200);
    heap->FreeCached(cache, a);
    HeapCheckResult check = heap->CheckHeap();
    ASSERT_TRUE(check.ok) << check.message;
    EXPECT_GE(check.cachedChunks, 1u);

    // A stocked chunk that the heap takes for free is a fault.
    CA::Chunk* stocked = CA::MemToChunk(a);
    CA::Chunk* next = CA::ChunkAt(stocked, CA::SizeOf(stocked));
    next->size &= ~CA::kPrevInUse;
    next->prevSize = CA::SizeOf(stocked);
    check = heap->CheckHeap();
    EXPECT_FALSE(check.ok);
    EXPECT_NE(std::string(check.message).find("free"), std::string::npos) << check.message;
    next->size |= CA::kPrevInUse;
    ExpectHeapClean(*heap);

    heap->FreeCached(cache, b);
    heap->DetachCache(cache);
    ExpectHeapClean(*heap);
}

// One stock frees what another allocated (a consumer and a producer): the consumer's
// surplus reaches the producer as whole batches, and counts as stocked meanwhile.
TEST_F(ThreadCacheTest, SurplusPassesToAnotherStockInBatches) {
    constexpr size_t kRequest = 100;
    constexpr size_t kBlocks = 400;  // more than one list holds, less than the heap trims
    PrivateHeap heap = MakeHeap();
    ThreadCache producer;
    ThreadCache consumer;
    heap->AttachCache(producer);
    heap->AttachCache(consumer);
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) block = heap->AllocateCached(producer, kRequest);
    for (void* block : blocks) heap->FreeCached(consumer, block);
    const CacheStatistics held = heap->CachedChunks();
    EXPECT_GE(held.chunks, kBlocks);
    HeapCheckResult check = heap->CheckHeap();
    ASSERT_TRUE(check.ok) << check.message;
    EXPECT_EQ(check.cachedChunks, held.chunks);

    // The producer's next blocks are the ones the consumer gave up, not new memory.
    const size_t committed = heap->CommittedBytes();
    std::vector<void*> again(kBlocks / 4);  // fewer than the batch the consumer gave up
    for (void*& block : again) block = heap->AllocateCached(producer, kRequest);
    EXPECT_EQ(heap->CommittedBytes(), committed);
    // Only what was left of the producer's own last refill comes before them.
    size_t reused = 0;
    for (void* block : again) reused += std::count(blocks.begin(), blocks.end(), block) != 0 ? 1 : 0;
    EXPECT_GE(reused, again.size() - ThreadCache::RefillCount(ThreadCache::ClassOf(CA::RequestToSize(kRequest))));
    for (void* block : again) heap->FreeCached(consumer, block);
    ExpectHeapClean(*heap);

    // Every block is stocked somewhere; before an allocation fails, the shared batches go
    // back to the bins with the stocks.
    platform::InjectCommitFailure(1, 1 << 30);
    platform::InjectReserveFailure(1, 1 << 30);
    void* p = heap->Allocate(16 * kKB);
    platform::ClearInjectedFailures();
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(heap->CachedChunks().chunks, 0u);
    heap->Free(p);
    heap->DetachCache(producer);
    heap->DetachCache(consumer);
    ExpectHeapClean(*heap);
}

TEST_F(ThreadCacheTest, FailingAllocationTakesOtherThreadsStocksFirst) {
    constexpr size_t kRequest = 496;  // 512-byte chunks
    constexpr size_t kBlocks = 40;
    PrivateHeap heap = MakeHeap();
    Gate stocked;
    Gate done;
    std::thread worker([&] {
        ThreadCache cache;
        heap->AttachCache(cache);
        std::array<void*, kBlocks> blocks = {};
        for (void*& block : blocks) block = heap->AllocateCached(cache, kRequest);
        for (void* block : blocks) heap->FreeCached(cache, block);
        stocked.Open();
        done.Wait();
        heap->DetachCache(cache);
    });
    stocked.Wait();
    const CacheStatistics before = heap->CachedChunks();
    ASSERT_GE(before.bytes, kBlocks * 512);

    // The heap can neither grow nor map: only the worker's stock holds the room.
    platform::InjectCommitFailure(1, 1 << 30);
    platform::InjectReserveFailure(1, 1 << 30);
    void* p = heap->Allocate(16 * kKB);
    platform::ClearInjectedFailures();
    EXPECT_NE(p, nullptr);
    EXPECT_FALSE(FailureLines().empty());  // the first attempt's platform steps failed
    EXPECT_EQ(heap->CachedChunks().chunks, 0u);
    EXPECT_EQ(heap->CachedChunks().caches, 1u);  // the stock stays, empty
    if (p != nullptr) std::memset(p, 0x5C, 16 * kKB);
    ExpectHeapClean(*heap);

    // With nothing left in any stock, a refusal answers null after the first attempt.
    platform::ClearMessageBoxes();
    platform::InjectCommitFailure(1, 1 << 30);
    platform::InjectReserveFailure(1, 1 << 30);
    EXPECT_EQ(heap->Allocate(64 * kKB), nullptr);
    platform::ClearInjectedFailures();
    EXPECT_EQ(FailureLines(), (std::vector<int>{5083, 5090, 5234, 5251}));

    done.Open();
    worker.join();
    heap->Free(p);
    ExpectHeapClean(*heap);
}

TEST_F(ThreadCacheTest, ThreadEndGivesItsStockBack) {
    MemoryManager& manager = MemoryManager::Process();
    Gate stocked;
    Gate finish;
    std::array<void*, 40> blocks = {};
    std::thread worker([&] {
        for (void*& block : blocks) block = MemAlloc(200);
        for (void* block : blocks) MemFree(block);
        stocked.Open();
        finish.Wait();
    });
    stocked.Wait();
    size_t stockedNow = 0;
    for (void* block : blocks) stockedNow += manager.IsStocked(block) ? 1 : 0;
    EXPECT_EQ(stockedNow, blocks.size());
    HeapCheckResult check = manager.CheckHeap();
    EXPECT_TRUE(check.ok) << check.message;
    EXPECT_GE(check.cachedChunks, blocks.size());

    finish.Open();
    worker.join();
    size_t stockedAfter = 0;
    for (void* block : blocks) stockedAfter += manager.IsStocked(block) ? 1 : 0;
    EXPECT_EQ(stockedAfter, 0u);
    ExpectHeapClean(manager);
}

}  // namespace
}  // namespace memtest
