/*
 * Tests the iterator that walks a record file page by page, with the file read block by block or
 * through a mapping. Records repeat their own id in their bytes, so a test can tell which one it
 * was given. An iterator keeps its page alive, so the tests also cover copies, reloads under a
 * tight budget, several threads and a reader that is gone first.
 */
#include "engine/mapdb/records/FsrIterator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::FsrFileWriter;
constexpr const wchar_t* kIteratorPath = L"\\ids.fsr";

// 30 records of one 32-bit id each, 10 to a 600-byte page (60-byte records): 3 pages.
FsrFileWriter ThreePages(bool scramble) {
    FsrFileWriter w;
    w.recordSize = 60;
    w.entrySize = 4;
    w.types = {5};
    w.scramble = scramble;
    for (uint32_t id = 0; id < 30; ++id) {
        // The first four bytes become the 32-bit key, low byte first, and bytes 4 to 59 repeat the
        // id. Checking byte 59 therefore covers the record's tail as well.
        std::vector<uint8_t> r(60, static_cast<uint8_t>(id));
        r[0] = static_cast<uint8_t>(id);
        r[1] = r[2] = r[3] = 0;
        w.records.push_back(r);
    }
    return w;
}

class FsrIteratorTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(FsrIteratorTest, NextCrossesPagesAndEndsAfterTheLastRecord) {
    root_.WriteFile(kIteratorPath, ThreePages(false).Build());
    for (bool archive : {true, false}) {
        // A new cache for each variant, or pages from the first pass would spoil the count below.
        FileCachePtr cache = FileCache::Create(64);
        FsrFile file(cache);
        ASSERT_TRUE(archive ? file.OpenFromArchive(kIteratorPath) : file.OpenFromFile(kIteratorPath));
        // Record 9 is the last of page 1, so a single step has to fetch page 2.
        FsrIterator it = file.GetRecordAt(9);
        ASSERT_TRUE(it.IsValid());
        EXPECT_EQ(it.PageNumber(), 1u);
        it.Next();
        ASSERT_TRUE(it.IsValid());
        EXPECT_EQ(it.PageNumber(), 2u);
        EXPECT_EQ(it.Record()[0], 10);
        // A block file loads a block per page; a mapped file has every page in its one unit.
        EXPECT_EQ(cache->GetBlockCache().GetPageCount(), archive ? 2u : 1u);

        FsrIterator last = file.GetRecordAt(29);
        ASSERT_TRUE(last.IsValid());
        FsrIterator copy = last;  // copies share the page
        // This moves only the one iterator; the copy still holds page 3 and stays on record 29.
        last.Next();
        EXPECT_FALSE(last.IsValid());
        EXPECT_TRUE(copy.IsValid());
        EXPECT_EQ(copy.Record()[0], 29);
    }
}

TEST_F(FsrIteratorTest, ScrambledPagesReadTheSameWhenLoadedAgain) {
    root_.WriteFile(kIteratorPath, ThreePages(true).Build());
    const auto before = root_.ReadFile(kIteratorPath);
    for (bool archive : {true, false}) {
        FsrFile file;  // private cache with no room: every unheld page is released at once
        ASSERT_TRUE(archive ? file.OpenFromArchive(kIteratorPath) : file.OpenFromFile(kIteratorPath));
        // The second pass meets pages that were released and loaded again, and unscrambling must
        // give the same bytes each time.
        for (int pass = 0; pass < 2; ++pass) {
            uint32_t expected = 0;
            for (FsrIterator it = file.GetRecordAt(0); it.IsValid(); it.Next(), ++expected) {
                ASSERT_EQ(it.Record()[0], expected) << archive << pass;
                ASSERT_EQ(it.Record()[59], expected) << archive << pass;
            }
            EXPECT_EQ(expected, 30u);
        }
    }
    // Unscrambling happens on pages in memory and must not reach the stored file.
    EXPECT_EQ(root_.ReadFile(kIteratorPath), before);
}

TEST_F(FsrIteratorTest, ReadersOnSeveralThreadsShareOneCache) {
    root_.WriteFile(kIteratorPath, ThreePages(true).Build());
    FileCachePtr cache = FileCache::Create(1);  // room for one page: constant eviction
    FsrFile file(cache);
    ASSERT_TRUE(file.OpenFromArchive(kIteratorPath));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&file, &mismatches, t] {
            for (int round = 0; round < 50; ++round) {
                // 7 and 30 share no factor, so 50 rounds take each thread through all 30 ids,
                // moving between pages: thread 0 looks up 0, 7, 14, 21, 28, 5.
                const uint32_t id = static_cast<uint32_t>((round * 7 + t) % 30);
                FsrCursor c = file.Find(reinterpret_cast<const uint8_t*>(&id), 4, false);
                if (!c.IsValid() || c.Record()[59] != id) ++mismatches;
            }
        });
    }
    for (auto& r : readers) r.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace

namespace {

// An iterator may hold the last reference to its file after the reader closed it: its page
// must go before the file does.
TEST_F(FsrIteratorTest, OutlivesItsClosedFile) {
    root_.WriteFile(kIteratorPath, ThreePages(false).Build());
    for (bool archive : {true, false}) {
        FileCachePtr cache = FileCache::Create(64);
        // Kept on the heap so that its end can be placed by hand: after the reader is gone, but
        // while the cache still exists.
        auto it = std::make_unique<FsrIterator>();
        {
            FsrFile file(cache);
            ASSERT_TRUE(archive ? file.OpenFromArchive(kIteratorPath) : file.OpenFromFile(kIteratorPath));
            *it = file.GetRecordAt(12);
            ASSERT_TRUE(it->IsValid());
        }
        EXPECT_EQ(it->Record()[0], 12);
        it.reset();
    }
}

}  // namespace
