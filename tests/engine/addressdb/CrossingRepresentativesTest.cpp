/*
 * Checks how crossing records are read into element pairs and cities. A record's points are
 * filtered by the order of the two street ids; their areas come from the lists in the record or,
 * when it has none, from an ICrossingAreaSource, and AreaRecordTable turns areas into cities. The
 * fixture loads the area table in SetUp, and Open must run before a read because it writes the
 * file and opens reader_ on it. FakeAreaSource logs the containing-area questions so that a test
 * can check their order.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/CrossingRecordWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

using testsupport::AreaListWords;
using testsupport::CrossingPoint;
using testsupport::EncodeCrossingRecord;
using Pairs = std::vector<CrossingElementPair>;

// Element areas and containing areas by level, with every question recorded.
class FakeAreaSource final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t element) override {
        auto it = elementAreas.find(element);
        return it == elementAreas.end() ? -1 : it->second;
    }
    std::vector<int32_t> GetAreasOfType(int32_t area, int level) override {
        // Logged before the lookup, so questions without an answer are recorded as well.
        asked.push_back({area, level});
        auto it = containing.find({area, level});
        return it == containing.end() ? std::vector<int32_t>{-1} : it->second;
    }
    std::map<int32_t, int32_t> elementAreas;
    std::map<std::pair<int32_t, int>, std::vector<int32_t>> containing;
    std::vector<std::pair<int32_t, int>> asked;
};

// The two flags say for which order of street ids the point counts; a point with neither is never
// returned. The pair read back is element and element + delta, so 200 with delta 3 gives {200,
// 203}.
CrossingPoint Point(uint32_t element, uint32_t delta, bool below, bool notBelow, std::vector<uint32_t> areas = {}) {
    CrossingPoint p;
    p.element = element;
    p.delta = delta;
    p.firstBelowSecond = below;
    p.firstNotBelowSecond = notBelow;
    p.areaWords = AreaListWords(areas);
    return p;
}

class CrossingRepresentativesTest : public StreetFilesTestBase {
protected:
    void SetUp() override {
        StreetFilesTestBase::SetUp();
        Write(L"AreaRecsFull.bin", testsupport::AreaRecordsWriter()
                                       .Add(5, {50, 51})
                                       .Add(6, {51, 60})
                                       .Add(7, {70})
                                       .Add(100, {1000})
                                       .Add(101, {1010})
                                       .Build());
        ASSERT_TRUE(areas_.Load(kFolder + L"AreaRecsFull.bin"));
    }
    uint32_t Open(const std::vector<uint8_t>& record) {
        testsupport::StreetListWriter writer;
        const uint32_t at = writer.Add(record);
        OpenList(L"CStreetCrossReps.bin", writer.Build(), reader_);
        return at;
    }
    CrossingSources Sources() { return {areas_, map_}; }

    AreaRecordTable areas_;
    FakeAreaSource map_;
    PagedDataFile reader_;
};

TEST_F(CrossingRepresentativesTest, PointsByStreetOrderAndArea) {
    CrossingPoint wide = Point(0x0FFFFFF0, 0x10000, false, true, {6});
    // 0x10000 needs a third byte. The element fits in 28 bits while the sum, 0x1000FFF0, needs 29,
    // so the second id has to be formed at full width.
    wide.deltaWidth = 3;
    const uint32_t at = Open(EncodeCrossingRecord(true, {
                                                            Point(100, 0, true, true, {5}),     // both orders
                                                            Point(200, 3, true, false, {5, 6}),  // first below second
                                                            wide,                               // first not below
                                                            Point(400, 1, false, false, {5}),   // never
                                                        }));
    Pairs pairs;
    ASSERT_TRUE(ReadCrossingElements(reader_, Sources(), at, 1, 2, pairs));
    EXPECT_EQ(pairs, (Pairs{{100, 100}, {200, 203}}));
    ASSERT_TRUE(ReadCrossingElements(reader_, Sources(), at, 2, 1, pairs));
    EXPECT_EQ(pairs, (Pairs{{100, 100}, {0x0FFFFFF0, 0x0FFFFFF0 + 0x10000}}));
    ASSERT_TRUE(ReadCrossingElements(reader_, Sources(), at, 2, 2, pairs));  // equal ids: bit 29
    EXPECT_EQ(pairs.size(), 2u);

    ASSERT_TRUE(ReadCrossingElementsInArea(reader_, Sources(), at, 1, 2, 6, pairs));
    // The wide point lists area 6 too, but the street order rules it out.
    EXPECT_EQ(pairs, (Pairs{{200, 203}}));
    ASSERT_TRUE(ReadCrossingElementsInArea(reader_, Sources(), at, 1, 2, 9, pairs));
    EXPECT_TRUE(pairs.empty());

    std::vector<uint32_t> cities;
    uint32_t areaCount = 0;
    ASSERT_TRUE(ReadCrossingCities(reader_, Sources(), at, 1, 2, cities, areaCount));
    EXPECT_EQ(cities, (std::vector<uint32_t>{50, 51, 60}));  // area 5 twice, its cities once
    // Areas are counted per point, with repeats: 5 from the first, 5 and 6 from the second.
    EXPECT_EQ(areaCount, 3u);
    EXPECT_TRUE(map_.asked.empty());  // explicit lists: the map is not asked
}

TEST_F(CrossingRepresentativesTest, AreaListWords) {
    // 0xFFFFFFFF alone is an empty list; 0x80000005 is area 5; more than 64 are dropped.
    std::vector<uint32_t> many;
    // The six entries past the limit are area 100, so city 1000 in the result would show that they
    // were read.
    for (uint32_t i = 0; i < 70; ++i) many.push_back(i < 64 ? 7 : 100);
    CrossingPoint empty = Point(1, 0, true, true);
    empty.areaWords = {0xFFFFFFFF};
    CrossingPoint five = Point(2, 0, true, true);
    five.areaWords = {0x80000005};
    const uint32_t at = Open(EncodeCrossingRecord(true, {empty, five, Point(3, 0, true, true, many)}));
    std::vector<uint32_t> cities;
    uint32_t areaCount = 0;
    ASSERT_TRUE(ReadCrossingCities(reader_, Sources(), at, 1, 2, cities, areaCount));
    EXPECT_EQ(cities, (std::vector<uint32_t>{50, 51, 70}));
    // The empty list adds nothing, the list with area 5 adds one, and the long list adds its 64
    // sevens.
    EXPECT_EQ(areaCount, 1u + 64u);
    Pairs pairs;
    ASSERT_TRUE(ReadCrossingElementsInArea(reader_, Sources(), at, 1, 2, 5, pairs));
    EXPECT_EQ(pairs, (Pairs{{2, 2}}));
}

TEST_F(CrossingRepresentativesTest, AreasFromTheMapWithoutLists) {
    // Elements 10 and 11 share area 5, while 20 and 21 lie in 6 and 7. This gives one point whose
    // area is asked about once and one that needs both areas.
    map_.elementAreas = {{10, 5}, {11, 5}, {20, 6}, {21, 7}};
    // The 999 behind the -1 is neither counted nor turned into a city.
    map_.containing[{5, 1}] = {100, -1, 999};
    map_.containing[{5, 20}] = {101};
    map_.containing[{7, 2}] = {7};
    const uint32_t at = Open(EncodeCrossingRecord(false, {Point(10, 1, true, true), Point(20, 1, true, false)}));
    std::vector<uint32_t> cities;
    uint32_t areaCount = 0;
    ASSERT_TRUE(ReadCrossingCities(reader_, Sources(), at, 1, 2, cities, areaCount));
    EXPECT_EQ(cities, (std::vector<uint32_t>{70, 1000, 1010}));
    EXPECT_EQ(areaCount, 3u);  // 100 and 101 for the first point, 7 for the second
    // Levels 1, 2 and 20 in order; the second element only when its area differs.
    const std::vector<std::pair<int32_t, int>> asked = {{5, 1}, {5, 2}, {5, 20}, {6, 1}, {6, 2},
                                                        {6, 20}, {7, 1}, {7, 2}, {7, 20}};
    EXPECT_EQ(map_.asked, asked);

    Pairs pairs;
    ASSERT_TRUE(ReadCrossingElementsInArea(reader_, Sources(), at, 1, 2, 7, pairs));
    EXPECT_EQ(pairs, (Pairs{{20, 21}}));

    // At most 64 areas per point.
    std::vector<int32_t> lots(100, 7);
    map_.containing[{5, 1}] = lots;
    // Order 2, 1 leaves only the first point, since the second counts only for first below second.
    // Its 100 areas at level 1 already fill the limit, so area 101 from level 20 adds nothing.
    ASSERT_TRUE(ReadCrossingCities(reader_, Sources(), at, 2, 1, cities, areaCount));
    EXPECT_EQ(areaCount, 64u);
}

}  // namespace
