/*
 * Tests the page cache below the paged road graph store, first alone on a scripted in-memory
 * stream and then through stores on real files and a mounted archive. The stream counts reads and
 * can fail a set number of them, which shows when a page came from the cache, was read again or
 * was retried. Retry waits run on a virtual clock moved by the test thread. The store tests check
 * how the cache size is split and that nodes read from an archive match those written.
 */
#include "engine/mapdb/network/GraphPageCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/mapdb/network/PageIndexTree.h"
#include "engine/mapdb/network/SfsStream.h"
#include "platform/debug/DebugOutput.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"
#include "tests/engine/mapdb/network/GraphTestLevel.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/writers/SfsArchiveWriter.h"

namespace {

using graphtest::GraphTest;
using graphtest::StoreKind;

constexpr uint32_t P = 64;

// Pages whose bytes all hold the page number plus one; reads can be made to fail.
class ScriptedStream : public IMapFileStream {
public:
    ScriptedStream(int pages, int* reads) : bytes_(pages * P), reads_(reads) {
        // Page 0 is filled with 1 and page 3 with 4, so in the small files of the failure tests a
        // 0 can only come from a cleared buffer.
        for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = static_cast<uint8_t>(i / P + 1);
    }
    void Open(const std::wstring&, int) override {}
    bool Seek(int64_t offset, int origin) override {
        // Origin 2 counts from the end; other values are taken as counting from the start. The
        // result is not checked here, since Read turns down a range outside the data.
        position_ = origin == 2 ? static_cast<int64_t>(bytes_.size()) + offset : offset;
        return true;
    }
    bool Read(void* buffer, uint32_t count) override {
        // Counts attempts, failed ones included. Read does not move the position, so a caller has
        // to seek before each page.
        ++*reads_;
        if (failures > 0) {
            --failures;
            return false;
        }
        if (position_ < 0 || static_cast<size_t>(position_) + count > bytes_.size()) return false;
        std::memcpy(buffer, bytes_.data() + position_, count);
        return true;
    }
    bool Write(const void*, uint32_t) override { return false; }
    bool IsOpen() const override { return true; }
    // -1 stands for a stream that cannot report its position.
    int64_t Tell() override { return unbounded ? -1 : position_; }
    bool Close() override { return true; }

    int failures = 0;
    bool unbounded = false;

private:
    std::vector<uint8_t> bytes_;
    int* reads_;
    int64_t position_ = 0;
};

class GraphPageCacheTest : public ::testing::Test {
protected:
    ScriptedStream* Attach(int pages, uint16_t limit) {
        auto stream = std::make_unique<ScriptedStream>(pages, &reads_);
        // Taken before the move so that a test can still script failures on the stream, which now
        // belongs to the cache. It is valid as long as the cache keeps that stream.
        ScriptedStream* raw = stream.get();
        cache_.Attach(std::move(stream));
        cache_.SetPageLimit(limit);
        return raw;
    }
    // Declared before cache_ so that the counter outlives the stream, which holds a pointer to it.
    int reads_ = 0;
    GraphPageCache cache_{P, false};
};

TEST_F(GraphPageCacheTest, KeepsTheMostRecentPagesUpToTheLimit) {
    Attach(4, 2);
    EXPECT_EQ(cache_.KnownFileSize(), 4 * P);
    // With room for two pages, 0 and 1 are read, the second 0 is a hit that makes 1 the oldest,
    // and 2 pushes 1 out: three reads.
    for (uint16_t n : {0, 1, 0, 2}) {
        CachedPage* page = cache_.GetPage(n);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(*page->Pointer(5), n + 1);
    }
    EXPECT_EQ(reads_, 3);
    EXPECT_EQ(cache_.PagesInUse(), 2);
    cache_.GetPage(0);  // still cached
    EXPECT_EQ(reads_, 3);
    cache_.GetPage(1);  // was the least recent, read again
    EXPECT_EQ(reads_, 4);
    // 256 buckets: pages 2 and 258 share one.
    cache_.SetPageLimit(3);
    Attach(300, 3);
    EXPECT_EQ(*cache_.GetPage(258)->Pointer(0), static_cast<uint8_t>(259));
    EXPECT_EQ(*cache_.GetPage(2)->Pointer(0), 3);
    EXPECT_EQ(*cache_.GetPage(258)->Pointer(0), static_cast<uint8_t>(259));
    // Lowering the limit drops surplus pages at once, not at the next GetPage.
    cache_.SetPageLimit(1);
    EXPECT_EQ(cache_.PagesInUse(), 1);
}

TEST_F(GraphPageCacheTest, LimitZeroStillHandsOutOnePage) {
    Attach(4, 0);
    CachedPage* first = cache_.GetPage(1);
    ASSERT_NE(first, nullptr);
    // This call refills the buffer that first points to, so a page must not be used across another
    // GetPage once the limit is reached.
    CachedPage* second = cache_.GetPage(2);
    EXPECT_EQ(second, first);  // reclaimed for the new number
    EXPECT_EQ(*second->Pointer(0), 3);
    EXPECT_EQ(cache_.PagesInUse(), 0);
}

TEST_F(GraphPageCacheTest, APageBeyondTheKnownSizeReadsNothingAndExtendsIt) {
    Attach(2, 4);
    CachedPage* filled = cache_.GetPage(1);
    ASSERT_NE(filled, nullptr);
    cache_.SetPageLimit(1);  // the next page reuses the buffer of page 1
    const int before = reads_;
    CachedPage* page = cache_.GetPage(5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(reads_, before);
    // Page 5 ends at (5 + 1) * 64 = 384 bytes, which becomes the known size.
    EXPECT_EQ(cache_.KnownFileSize(), 6 * P);
    // The reused buffer held page 1, filled with 2, so zeros prove that it was cleared.
    for (uint32_t i = 0; i < P; ++i) ASSERT_EQ(*page->Pointer(i), 0) << i;
}

TEST_F(GraphPageCacheTest, AStreamThatCannotTellIsUnbounded) {
    auto stream = std::make_unique<ScriptedStream>(2, &reads_);
    stream->unbounded = true;
    cache_.Attach(std::move(stream));
    EXPECT_EQ(cache_.KnownFileSize(), UINT32_MAX);
}

// Runs GetPage on a worker while the virtual clock passes the retry waits.
CachedPage* GetPageThroughWaits(GraphPageCache& cache, uint16_t number, platform::VirtualClock& clock) {
    // GetPage blocks during its retry waits, so it runs on a worker while this thread moves the
    // clock. done is set after page, so seeing it means the result is there.
    std::atomic<bool> done{false};
    CachedPage* page = nullptr;
    std::thread worker([&] {
        page = cache.GetPage(number);
        done = true;
    });
    while (!done) {
        // Time moves only once a waiter is present, so a wait is not skipped before it begins. A
        // read that needs no wait ends the loop through done.
        if (clock.WaitForWaiters(1, 50)) clock.Advance(GraphPageCache::kRetryWaitMs);
    }
    worker.join();
    return page;
}

TEST_F(GraphPageCacheTest, AFailedReadGivesAnEmptyUnloadedPageNotTheOldOne) {
    platform::VirtualClock clock;
    platform::ClearMessageBoxes();
    ScriptedStream* stream = Attach(4, 1);
    ASSERT_NE(cache_.GetPage(1), nullptr);  // the buffer holds page 1 now
    // Three failures use up the first read and both retries.
    stream->failures = 3;
    CachedPage* page = GetPageThroughWaits(cache_, 2, clock);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsLoaded());
    for (uint32_t i = 0; i < P; ++i) ASSERT_EQ(*page->Pointer(i), 0);
    const auto boxes = platform::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"ERROR: Reading data failed");
    EXPECT_EQ(boxes[0].title, L"Routing");
    EXPECT_GE(clock.Now(), 3 * GraphPageCache::kRetryWaitMs);  // two retries and the wait before the box
    // The next request reads it again.
    page = cache_.GetPage(2);
    // A page left unloaded must not count as a cache hit, or the failure would stick after the
    // stream has recovered.
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_EQ(*page->Pointer(0), 3);
}

TEST_F(GraphPageCacheTest, ARetryRecoversFromOneFailedRead) {
    platform::VirtualClock clock;
    platform::ClearMessageBoxes();
    ScriptedStream* stream = Attach(4, 1);
    // The first attempt fails and the retry succeeds, so no message box may appear.
    stream->failures = 1;
    CachedPage* page = GetPageThroughWaits(cache_, 3, clock);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_EQ(*page->Pointer(0), 4);
    EXPECT_TRUE(platform::MessageBoxes().empty());
}

class PagedStoreCacheTest : public GraphTest {};

TEST_F(PagedStoreCacheTest, CacheSizeSplitsBetweenGraphAndPositions) {
    testsupport::GraphWriter w(4096);
    testsupport::GraphNode n;
    n.links = {testsupport::GraphLink{0, {}, 1, 0x0282, 1}};
    w.Add(n);
    const GraphLevelFiles files = graphtest::WriteLevel(root_, w);
    PagedRoadGraphStore store;
    ASSERT_TRUE(store.Open(files));
    ASSERT_NE(store.PositionCache(), nullptr);
    // With 4096-byte pages, 300 KB are 75 pages, split 50 to 25. 12 KB are 3 pages, split 2 to 1.
    // A non-zero size too small for the split still gives one page to each cache, while 0 gives
    // none.
    struct Case {
        int kb;
        uint16_t graph, positions;
    } cases[] = {{300, 50, 25}, {0, 0, 0}, {1, 1, 1}, {7, 1, 1}, {12, 2, 1}};
    for (const Case& c : cases) {
        store.SetCacheSize(c.kb);
        EXPECT_EQ(store.GraphCache()->PageLimit(), c.graph) << c.kb;
        EXPECT_EQ(store.PositionCache()->PageLimit(), c.positions) << c.kb;
    }
    GraphLevelFiles plain = files;
    plain.separated = false;
    ASSERT_TRUE(store.Open(plain));
    EXPECT_EQ(store.PositionCache(), nullptr);
    store.SetCacheSize(300);
    // Without separate positions there is no second cache, so the graph gets the full 75 pages.
    EXPECT_EQ(store.GraphCache()->PageLimit(), 75);
}

TEST_F(PagedStoreCacheTest, ArchiveStreamsReadEveryPage) {
    testsupport::GraphWriter w(256);
    testsupport::GraphNode n;
    n.links = {testsupport::GraphLink{0, {}, 1, 0x0282, 1}};
    w.Add(n);
    GraphLevelFiles files = graphtest::WriteLevel(root_, w);
    files.inArchive = true;
    PagedRoadGraphStore store;
    ASSERT_TRUE(store.Open(files));
    // Archive streams count as unbounded, so a page number cannot be judged by a known file size.
    EXPECT_EQ(store.GraphCache()->KnownFileSize(), UINT32_MAX);
    store.SetCacheSize(4);
    EXPECT_TRUE(store.GetRecord({0, 0}).IsValid());
}

}  // namespace

namespace {

TEST_F(PagedStoreCacheTest, ALevelInsideAMountedArchive) {
    const testsupport::RoadNetwork net = testsupport::WriteThreeLevelNetwork(root_, L"\\plain", true);
    SfsArchiveWriter archive;
    for (const char* name : {"level0.dat", "level0.sep", "level0.idx"}) {
        const std::wstring wide(name, name + std::strlen(name));
        archive.AddFile(name, root_.ReadFile(L"\\plain\\" + wide));
    }
    root_.WriteFile(L"\\maps\\net.sfs", archive.Build());
    ASSERT_TRUE(SFS_Mount(L"\\maps\\net.sfs", L"\\net", platform::kGenericRead, platform::kShareRead, kSfsReadBuffered));
    // Page size, rectangle and the other settings are kept from the loose level; the graph and
    // index paths now point below the mount.
    GraphLevelFiles files = net.levels[0].files;
    files.graphPath = L"\\net\\level0.dat";
    files.indexPath = L"\\net\\level0.idx";
    files.inArchive = true;
    for (StoreKind kind : {StoreKind::Paged, StoreKind::Loaded}) {
        auto store = graphtest::MakeStore(kind);
        ASSERT_TRUE(store->Open(files));
        // The smallest non-zero size makes the paged store work with very few pages while the loop
        // below visits the nodes.
        store->SetCacheSize(1);
        ASSERT_NE(store->PageIndex(), nullptr);
        EXPECT_FALSE(store->PageIndex()->IsEmpty());
        for (size_t i = 0; i < net.levels[0].nodes.size(); ++i) {
            const GraphAddress a = net.levels[0].nodes[i];
            EXPECT_EQ(store->GetNodePosition(store->GetRecord(a), a), net.levels[0].positions[i]);
        }
        GeoPoint p{10.36f, 50.171f};
        GraphAddress out;
        EXPECT_EQ(store->FindNearestNode(out, p, 1000, -1), net.levels[0].nodes[8]);
    }
}

}  // namespace
