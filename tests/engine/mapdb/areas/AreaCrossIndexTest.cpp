/*
 * Checks how the cross index loads pairs of E and N positions in windows of 150000 on either side
 * of an asked position. Each test writes its files through the fixture, opens the index with a
 * format version and looks at the returned pairs, in places also at the ranges loaded so far.
 * Pairs gather from call to call, so the counts in a test depend on the queries before them. The
 * later tests feed closed, missing and damaged files.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/mapdb/areas/AreaCrossIndex.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"

namespace areatest {
namespace {

using Range = AreaCrossIndex::Range;

class AreaCrossIndexTest : public AreaDatabaseTestBase {
protected:
    bool OpenIndex(int32_t version) { return index_.Open(kDir + L"\\", false, version); }
    size_t CountKey(const std::vector<AreaCrossIndex::Pair>& pairs, uint32_t key) {
        const auto r = KeyRange(pairs, key);
        return static_cast<size_t>(r.second - r.first);
    }
    AreaCrossIndex index_;
};

// E positions every 1000, N positions 0, 1, 2, ...
std::vector<AidRecord> Spaced(uint32_t count, uint32_t step) {
    std::vector<AidRecord> out;
    // Every third record gets flag 1, starting with i = 2, so E lookups see it and N lookups do
    // not.
    for (uint32_t i = 0; i < count; ++i) out.push_back({i * step, i, i % 3 == 2 ? 1u : 0u});
    return out;
}

TEST_F(AreaCrossIndexTest, WindowsAroundTheAskedPosition) {
    WriteAid(Spaced(401, 1000), 1);
    ASSERT_TRUE(OpenIndex(1));
    // Two records go into a block, so 401 records need 200 full blocks and one for the last.
    EXPECT_EQ(index_.GetBlockCount(), 201u);
    std::vector<AreaCrossIndex::Pair> pairs;
    index_.GetByE(100, pairs);
    // 100 - 150000 is held at 0 and the top is 150100, which takes in the keys 0 to 150000, 151 of
    // them.
    EXPECT_EQ(index_.GetLoadedRanges(false), (std::vector<Range>{{0, 150100}}));
    EXPECT_EQ(pairs.size(), 151u);
    EXPECT_EQ(CountKey(pairs, 0), 1u);
    index_.GetByE(200000, pairs);
    // The window is 50000 to 350000, but its lower part is already loaded, so reading begins at
    // 150101 and adds the 200 keys from 151000 up.
    EXPECT_EQ(index_.GetLoadedRanges(false), (std::vector<Range>{{0, 150100}, {150101, 350000}}));
    EXPECT_EQ(pairs.size(), 351u);
    ASSERT_EQ(CountKey(pairs, 200000), 1u);
    EXPECT_EQ(KeyRange(pairs, 200000).first->second, 200u);
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    // Inside a loaded window: nothing new.
    index_.GetByE(150100, pairs);
    EXPECT_EQ(index_.GetLoadedRanges(false).size(), 2u);
    // The N side has windows of its own and keeps flag-0 records only.
    index_.GetByN(7, pairs);
    EXPECT_EQ(index_.GetLoadedRanges(true), (std::vector<Range>{{0, 150007}}));
    EXPECT_EQ(CountKey(pairs, 7), 1u);
    EXPECT_EQ(CountKey(pairs, 8), 0u);  // flag 1
    EXPECT_EQ(pairs.size(), 268u);      // 401 less every third
}

TEST_F(AreaCrossIndexTest, MoreThan5000PairsStartOver) {
    WriteAid(Spaced(6000, 1), 1);
    ASSERT_TRUE(OpenIndex(1));
    std::vector<AreaCrossIndex::Pair> pairs;
    index_.GetByE(10, pairs);
    EXPECT_EQ(pairs.size(), 6000u);
    // 6000 pairs stay after one load; the limit takes effect at the next new window, which drops
    // the old pairs and ranges first.
    index_.GetByE(1000000, pairs);
    EXPECT_TRUE(pairs.empty());
    EXPECT_EQ(index_.GetLoadedRanges(false), (std::vector<Range>{{850000, 1150000}}));
    // The top of a window stops at the largest position.
    index_.GetByE(0xFFFFFFF0u, pairs);
    EXPECT_EQ(index_.GetLoadedRanges(false).back(), (Range{0xFFFFFFF0u - 150000, 0xFFFFFFFFu}));
}

TEST_F(AreaCrossIndexTest, ClosedIndexAnswersEmpty) {
    // The old content shows that the output is cleared even when nothing can be looked up.
    std::vector<AreaCrossIndex::Pair> pairs{{1, 2}};
    index_.GetByE(1, pairs);
    EXPECT_TRUE(pairs.empty());
    EXPECT_FALSE(OpenIndex(1));  // no files
    index_.GetByN(1, pairs);
    EXPECT_TRUE(pairs.empty());
}

TEST_F(AreaCrossIndexTest, DamagedIndexFilesEndTheirReads) {
    const std::vector<AidRecord> records = Spaced(10, 1);
    struct Case {
        const char* name;
        std::vector<testsupport::AidBlock> blocks;
        size_t pairs;
    };
    // A record takes 12 bytes, so offset 24 is the third one. The stated counts may exceed the
    // file, and then its 10 records end the read.
    const Case cases[] = {
        {"offset past the file", {{0x7FFFFFF0, 0, 0, 5}}, 0},
        {"offset past a seek", {{0xFFFFFFF0, 0, 0, 5}}, 0},
        {"count past the file", {{0, 0, 0, 0xFFFFFFFF}}, 10},
        {"later blocks add counts", {{0, 0, 0, 2}, {24, 2, 2, 0xFFFFFFF0}, {48, 4, 4, 0xFFFFFFF0}}, 10},
        {"no block at or below", {{0, 5, 5, 3}}, 3},
    };
    for (const Case& c : cases) {
        WriteAid(records, 1);
        Write(L"mapaid.idx", testsupport::AidIndexFile(c.blocks));
        ASSERT_TRUE(OpenIndex(1)) << c.name;
        std::vector<AreaCrossIndex::Pair> pairs;
        index_.GetByE(3, pairs);
        EXPECT_EQ(pairs.size(), c.pairs) << c.name;
        index_.Close();
    }
    // A record cut short at the end of "map.aid" is not read.
    std::vector<uint8_t> aid = testsupport::AidFile(records);
    aid.resize(aid.size() - 1);
    Write(L"map.aid", aid);
    Write(L"mapaid.idx", testsupport::AidIndexFile({{0, 0, 0, 100}}));
    ASSERT_TRUE(OpenIndex(1));
    std::vector<AreaCrossIndex::Pair> pairs;
    index_.GetByE(3, pairs);
    EXPECT_EQ(pairs.size(), 9u);
    // A block index shorter than its header is refused.
    index_.Close();
    Write(L"mapaid.idx", std::vector<uint8_t>{0x08, 0x02, 0x72, 0x19});
    EXPECT_FALSE(OpenIndex(1));
}

}  // namespace
}  // namespace areatest
