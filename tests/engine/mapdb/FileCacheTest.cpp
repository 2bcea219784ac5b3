/*
 * Tests the cache that opens files by name, loads their blocks on demand and evicts them under a
 * byte budget. A typical test writes known bytes below a temporary root, opens the file mapped or
 * block by block, and asks it for pages. A page is held while a page pointer to it lives, and held
 * pages limit what eviction, CloseFile and DropFile can release. An observer logs released block
 * numbers, which makes the eviction order visible.
 */
#include "engine/mapdb/cache/FileCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/mapdb/cache/BlockCachedFile.h"
#include "engine/mapdb/cache/CachedFileObserver.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/debug/DebugOutput.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr uint32_t kRead = 0, kReadWrite = 2;
constexpr uint32_t kShareRead = 1;
constexpr uint32_t kOpenExisting = 2;

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    // Keeps the low eight bits of i * 7 + 1: index 36 gives 253, index 37 wraps 260 to 4. Tests
    // call this again to get the byte expected at an offset.
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    return bytes;
}

// Appends the number of each released block, so the vector ends up in release order. It stores
// only a reference to the caller's vector.
class ReleaseLog : public CachedFileObserver {
public:
    explicit ReleaseLog(std::vector<uint32_t>& released) : released_(released) {}
    void OnRelease(uint8_t*, CachedFile&, uint32_t block) override { released_.push_back(block); }

private:
    std::vector<uint32_t>& released_;
};

// A file whose blocks can never be loaded.
class UnloadableFile : public CachedFile {
public:
    explicit UnloadableFile(BlockCache& cache) : CachedFile(cache, L"\\never", 512) {}
    bool Close() override { return true; }
    bool IsOpen() const override { return true; }
    uint32_t GetBlockCount() const override { return 1; }
    void SetBlockCount(uint32_t) override {}
    // Goes through the cache, which calls LoadBlock back on this file, so the number of retries is
    // the cache's choice.
    FsrPagePtr GetBlock(uint32_t i) override { return Cache().Get(*this, i); }
    uint8_t* LoadBlock(uint32_t) override {
        ++loads;
        return nullptr;
    }
    void ReleaseBlock(uint8_t*, uint32_t) override {}
    uint32_t GetCacheCost() const override { return 512; }
    int loads = 0;
};

// Caches in the test bodies are locals, so they are destroyed before the fixture's members.
class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(FileCacheTest, NamesDifferingInCaseShareOneFileWhateverTheVariantOrSelectors) {
    root_.WriteFile(L"\\maps\\a.fsr", Pattern(1000));
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr first = cache->OpenMapped(L"\\maps\\a.fsr", kOpenExisting, kRead, kShareRead, 8192);
    ASSERT_TRUE(first);
    // The name is already registered, so the other variant, the 512-byte length and the different
    // selectors have no effect and the mapped file comes back.
    CachedFilePtr second = cache->OpenBlockFile(L"\\MAPS\\A.FSR", 1, kReadWrite, 3, 512);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first.UseCount(), 3);  // both callers and the registry
    EXPECT_EQ(cache->GetFileCount(), 1u);
    EXPECT_FALSE(cache->OpenMapped(L"\\maps\\missing.fsr", kOpenExisting, kRead, kShareRead, 8192));
    EXPECT_EQ(cache->GetFileCount(), 1u);
}

TEST_F(FileCacheTest, BlockFileShorterThanABlockHasOneBlockAndZerosPastTheEnd) {
    const auto bytes = Pattern(100);
    root_.WriteFile(L"\\short.bin", bytes);
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\short.bin", kOpenExisting, kRead, kShareRead, 8192);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetBlockCount(), 1u);
    // The size is the block count times the block length, 1 * 8192, not the 100 bytes stored.
    EXPECT_EQ(static_cast<BlockCachedFile&>(*file).GetSize(), 8192u);
    FsrPagePtr page = file->GetBlock(0);
    ASSERT_TRUE(page);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), page->Data()));
    EXPECT_TRUE(std::all_of(page->Data() + 100, page->Data() + 8192, [](uint8_t b) { return b == 0; }));
}

TEST_F(FileCacheTest, BlockPastTheEndRaisesCountAndSize) {
    root_.WriteFile(L"\\three.bin", Pattern(3 * 512));
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\three.bin", kOpenExisting, kRead, kShareRead, 512);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetBlockCount(), 3u);
    // Block 5 starts at byte 2560, beyond the 1536 stored bytes. Asking for it is enough to raise
    // the count to 5 + 1, even with kRead.
    FsrPagePtr page = file->GetBlock(5);
    ASSERT_TRUE(page);
    EXPECT_EQ(file->GetBlockCount(), 6u);
    EXPECT_EQ(static_cast<BlockCachedFile&>(*file).GetSize(), 6u * 512);
}

TEST_F(FileCacheTest, ThirdBlockEvictsTheLeastRecentlyUsedUnheldBlock) {
    root_.WriteFile(L"\\big.bin", Pattern(3 * 8192));
    std::vector<uint32_t> released;  // outlives the cache, whose pages report to it
    // 16 KB is exactly two 8192-byte blocks, so a third one needs an eviction.
    FileCachePtr cache = FileCache::Create(16);
    CachedFilePtr file = cache->OpenBlockFile(L"\\big.bin", kOpenExisting, kRead, kShareRead, 8192);
    ASSERT_TRUE(file);
    file->SetObserver(CachedFileObserverPtr(new ReleaseLog(released)));
    BlockCache& blocks = cache->GetBlockCache();

    // The page pointer is a temporary that dies with the statement, so the block stays cached but
    // is not held.
    ASSERT_TRUE(file->GetBlock(0));
    ASSERT_TRUE(file->GetBlock(1));
    ASSERT_TRUE(file->GetBlock(0));  // block 1 is now the least recently used
    ASSERT_TRUE(file->GetBlock(2));
    EXPECT_EQ(released, std::vector<uint32_t>{1});
    EXPECT_EQ(blocks.GetPageCount(), 2u);
    EXPECT_EQ(blocks.GetUsed(), 16384u);

    // Readers hold both: nothing goes, the cache runs over its budget.
    FsrPagePtr held0 = file->GetBlock(0);
    FsrPagePtr held2 = file->GetBlock(2);
    // Block 1 was evicted above and has to be loaded again; three blocks make 24576 bytes against
    // a budget of 16384.
    FsrPagePtr third = file->GetBlock(1);
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(blocks.GetPageCount(), 3u);
    EXPECT_GT(blocks.GetUsed(), static_cast<size_t>(blocks.GetBudget()));
}

TEST_F(FileCacheTest, CloseFileWithHeldPageUnregistersButLeavesItOpen) {
    root_.WriteFile(L"\\held.bin", Pattern(1024));
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\held.bin", kOpenExisting, kRead, kShareRead, 512);
    ASSERT_TRUE(file);
    FsrPagePtr page = file->GetBlock(1);
    ASSERT_TRUE(page);

    // The held page makes this return false: the name leaves the registry, but the file stays open
    // for the page's holder.
    EXPECT_FALSE(cache->CloseFile(file));
    EXPECT_EQ(cache->GetFileCount(), 0u);
    EXPECT_TRUE(file->IsOpen());
    EXPECT_EQ(page->Data()[0], Pattern(1024)[512]);  // the held page stays readable
    // With the name unregistered, the same path gives a second file object while the first is
    // still in use.
    CachedFilePtr again = cache->OpenBlockFile(L"\\held.bin", kOpenExisting, kRead, kShareRead, 512);
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), file.Get());

    // Nothing held: closed now.
    EXPECT_TRUE(cache->CloseFile(again));
    EXPECT_FALSE(again->IsOpen());
    EXPECT_FALSE(cache->CloseFile(again));  // no longer registered
}

TEST_F(FileCacheTest, MappedFileServesEveryBlockFromTheOneUnit) {
    const auto bytes = Pattern(5000);
    root_.WriteFile(L"\\mapped.bin", bytes);
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenMapped(L"\\mapped.bin", kOpenExisting, kRead, kShareRead, 1024);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetUnitLength(), 5000u);
    EXPECT_EQ(file->GetBlockCount(), 4u);
    FsrPagePtr zero = file->GetBlock(0);
    // Index 7 is beyond the count of 4 (5000 / 1024 rounded down), yet it gives the page of block
    // 0, which spans the whole file.
    FsrPagePtr seven = file->GetBlock(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->BlockIndex(), 0u);
    EXPECT_EQ(seven->Data(), zero->Data());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), seven->Data()));
    // Both pointers share one page, charged at 12 bytes rather than the 5000 that are mapped.
    EXPECT_EQ(cache->GetBlockCache().GetUsed(), 12u);
}

TEST_F(FileCacheTest, WritableBlockFileWritesReleasedBlocksBack) {
    root_.WriteFile(L"\\rw.bin", Pattern(1024));
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\rw.bin", kOpenExisting, kReadWrite, 0, 512);
    ASSERT_TRUE(file);
    {
        // The inner scope drops the page before CloseFile, which would return false if the page
        // were still held.
        FsrPagePtr page = file->GetBlock(1);
        ASSERT_TRUE(page);
        page->Data()[3] = 0xAB;
    }
    EXPECT_TRUE(cache->CloseFile(file));
    const auto stored = root_.ReadFile(L"\\rw.bin");
    ASSERT_EQ(stored.size(), 1024u);
    EXPECT_EQ(stored[512 + 3], 0xAB);
    EXPECT_EQ(stored[0], Pattern(1024)[0]);
}

TEST_F(FileCacheTest, LoadThatKeepsFailingGivesNoPageAfterBoundedRetries) {
    BlockCache cache(64 * 1024);
    CachedFilePtr file(new UnloadableFile(cache));
    // Earlier output must go, because the lines counted below have to match the failed loads of
    // this one call.
    platform::ClearDebugOutput();
    EXPECT_FALSE(file->GetBlock(0));
    auto& unloadable = static_cast<UnloadableFile&>(*file);
    EXPECT_GE(unloadable.loads, 2);
    EXPECT_LE(unloadable.loads, 10);
    const auto lines = platform::DebugOutputLines();
    EXPECT_EQ(static_cast<int>(std::count(lines.begin(), lines.end(), L"NO_MEMORY_IN_CACHE")), unloadable.loads);
    EXPECT_EQ(cache.GetPageCount(), 0u);
}

TEST_F(FileCacheTest, SettingABudgetEvictsAtOnce) {
    root_.WriteFile(L"\\b.bin", Pattern(4 * 1024));
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\b.bin", kOpenExisting, kRead, kShareRead, 1024);
    ASSERT_TRUE(file);
    for (uint32_t i = 0; i < 4; ++i) ASSERT_TRUE(file->GetBlock(i));
    // With block 3 held, the new budget of 1024 bytes can push out only blocks 0 to 2, and
    // SetBudgetKB does so before it returns.
    FsrPagePtr held = file->GetBlock(3);
    cache->SetBudgetKB(1);
    EXPECT_EQ(cache->GetBudget(), 1024u);
    EXPECT_EQ(cache->GetBlockCache().GetPageCount(), 1u);
    EXPECT_TRUE(cache->GetBlockCache().Trim() == false);  // the held page stays
}

TEST_F(FileCacheTest, ShrinkingTheBudgetEvictsOldestFirstPastHeldPages) {
    root_.WriteFile(L"\\lru.bin", Pattern(8 * 1024));
    std::vector<uint32_t> released;
    FileCachePtr cache = FileCache::Create(64);
    CachedFilePtr file = cache->OpenBlockFile(L"\\lru.bin", kOpenExisting, kRead, kShareRead, 1024);
    ASSERT_TRUE(file);
    file->SetObserver(CachedFileObserverPtr(new ReleaseLog(released)));
    // Using a block again moves it to the recent end. After 0 to 7, the uses 2, 0, 6, 6, 3 leave
    // 4, 5, 7 as the oldest, and the repeated 6 has one place.
    for (uint32_t block : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 2u, 0u, 6u, 6u, 3u}) ASSERT_TRUE(file->GetBlock(block));
    FsrPagePtr held = file->GetBlock(1);  // also the most recent use now
    // Oldest first: 4 5 7 2 0 6 3 1; block 1 is held.
    cache->SetBudgetKB(3);
    // Eight blocks of 1024 bytes against 3072: five must go, and 6, 3 and the held 1 remain.
    EXPECT_EQ(released, (std::vector<uint32_t>{4, 5, 7, 2, 0}));
    EXPECT_EQ(cache->GetBlockCache().GetPageCount(), 3u);
    cache->SetBudgetKB(1);
    EXPECT_EQ(released, (std::vector<uint32_t>{4, 5, 7, 2, 0, 6, 3}));
    // Dropped pages of a file go newest first; the held page stays readable.
    ASSERT_TRUE(file->GetBlock(5));
    released.clear();
    EXPECT_FALSE(cache->GetBlockCache().DropFile(L"\\LRU.BIN"));
    EXPECT_EQ(released, (std::vector<uint32_t>{5}));
    EXPECT_EQ(held->Data()[0], Pattern(8 * 1024)[1024]);
    // The cache has already given up block 1, so dropping the last pointer releases it at once.
    held = nullptr;
    EXPECT_EQ(released, (std::vector<uint32_t>{5, 1}));
    EXPECT_EQ(cache->GetBlockCache().GetUsed(), 0u);
}

TEST_F(FileCacheTest, ReadersOnSeveralThreadsSeeTheirBlocksWhileOthersEvict) {
    constexpr uint32_t kBlocks = 32;
    const auto bytes = Pattern(kBlocks * 512);
    root_.WriteFile(L"\\shared.bin", bytes);
    FileCachePtr cache = FileCache::Create(4);  // 8 of 32 blocks
    CachedFilePtr file = cache->OpenBlockFile(L"\\shared.bin", kOpenExisting, kRead, kShareRead, 512);
    ASSERT_TRUE(file);
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (uint32_t t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            for (uint32_t i = 0; i < 2000; ++i) {
                // Even threads stay within blocks 0 to 5, which fit the budget. Odd ones step by 7
                // through all 32, since 7 and 32 share no factor, and force evictions: thread 1
                // reads 5, 12, 19, 26, 1.
                const uint32_t block = (i * 7 + t * 5) % (t % 2 ? kBlocks : 6);  // two threads mostly hit
                FsrPagePtr page = file->GetBlock(block);
                if (!page || page->BlockIndex() != block || page->Data()[17] != bytes[block * 512 + 17]) ++wrong;
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);
    // Each block costs 512 bytes, so racing loads and evictions must leave the total in step with
    // the page count.
    EXPECT_EQ(cache->GetBlockCache().GetUsed(), cache->GetBlockCache().GetPageCount() * 512);
    EXPECT_TRUE(cache->GetBlockCache().Evict());  // nothing is held any more
}

}  // namespace
