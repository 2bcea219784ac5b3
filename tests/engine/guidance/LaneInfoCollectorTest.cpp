/*
 * Checks how lane records between neighbouring route elements turn into the lanes recommended
 * ahead of a position. The tests fill a collector with records, junctions and start elements, then
 * ask it with a route iterator; GetLaneInfo looks ahead for a start element, works out the lanes
 * and keeps the answer for later queries. Junctions that follow each other directly form a chain,
 * in which a later one can narrow or replace the lanes of the first. The last tests call the
 * static steps for aligning and combining records.
 */
#include "engine/guidance/analyser/LaneInfoCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "tests/engine/guidance/AnalyserFixture.h"
#include "tests/support/RouteFixture.h"

namespace {

using testsupport::RouteFixture;

// A record from "from" to "to" with the lane masks as bit texts ("111": lanes 1 to 3) and
// the connections as "b/c" pairs.
LaneConnectivityRecordPtr Lanes(uint32_t from, uint32_t to, uint16_t fromMask, uint16_t toMask,
                                const std::string& pairs, int16_t span = 1) {
    LaneConnectivityFields fields;
    fields.fromId = from;
    fields.toId = to;
    fields.span = span;
    // Both counts are the same 9 in every record here. The lanes the tests expect follow the from
    // mask instead: 0b111 yields three entries.
    fields.fromLaneCount = 9;
    fields.toLaneCount = 9;
    fields.fromLaneMask = fromMask;
    fields.toLaneMask = toMask;
    return LaneConnectivityRecord::Create(fields, "|LAC|" + pairs);
}

std::vector<int> Recommended(const LaneInfo& info) {
    std::vector<int> flags;
    for (const LaneEntry& lane : info.lanes) flags.push_back(lane.recommended);
    return flags;
}

class LaneInfoCollectorTest : public ::testing::Test {
protected:
    // Element ids run from 1 and items from 0, so Iterator(1) stands on element 2.
    RouteFixture route_ = RouteFixture::OfLinks({1, 2, 3, 4, 5, 6, 7});
    LaneInfoCollector lanes_;
};

TEST_F(LaneInfoCollectorTest, NothingCollectedGivesEmptyLanesAndAFalseAnswer) {
    EXPECT_EQ(lanes_.GetLaneInfo(route_.Iterator(1)), LaneInfo{});
    EXPECT_EQ(lanes_.GetNextFromId(), -1);
    EXPECT_EQ(lanes_.GetChainElement(), -1);
    EXPECT_FALSE(lanes_.IsIncomplete());

}

class LaneAnalyserTest : public analysertest::AnalyserTest {};

TEST_F(LaneAnalyserTest, NothingCollectedGivesAFalseAnswer) {
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 3});
    Bind(route);
    LaneInfo out;
    // Set beforehand to show that a false answer also clears what the caller passed in.
    out.fromElement = 5;
    EXPECT_FALSE(analyser_.GetLaneInfo(route.Iterator(1), out));
    EXPECT_EQ(out, LaneInfo{});
}

TEST_F(LaneInfoCollectorTest, OneJunctionGivesItsLanesAndASecondQueryTheCachedOnes) {
    lanes_.AddRecord(Lanes(2, 3, 0b111, 0b011, "1/1;2/2"));
    lanes_.AddJunction(2, 3);
    lanes_.AddStartElement(2);
    const LaneInfo first = lanes_.GetLaneInfo(route_.Iterator(0));  // finds element 2 ahead
    EXPECT_EQ(first.fromElement, 2);
    EXPECT_EQ(first.toElement, 3);
    // Lane 3 is in the from mask and so is listed, but no pair starts at it, so it is not
    // recommended.
    EXPECT_EQ(Recommended(first), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(first.lanes[0].kind, 0);
    EXPECT_EQ(lanes_.CachedLanes(), first);

    // Changed data is not looked at again for the same junction.
    lanes_.AddRecord(Lanes(2, 3, 0b111, 0b011, "3/1"));
    EXPECT_EQ(lanes_.GetLaneInfo(route_.Iterator(1)), first);
}

TEST_F(LaneInfoCollectorTest, ASingleLaneNamesTheNextJunctionOnly) {
    lanes_.AddRecord(Lanes(2, 3, 0b001, 0b001, "1/1"));
    lanes_.AddJunction(2, 3);
    lanes_.AddJunction(5, 6);
    lanes_.AddStartElement(2);
    // With one lane there is nothing to choose at junction 2-3, so the answer moves on to 5-6.
    // That junction is only announced: its from element is named, toElement stays -1 and no lanes
    // are given.
    const LaneInfo info = lanes_.GetLaneInfo(route_.Iterator(1));
    EXPECT_EQ(info.fromElement, 5);
    EXPECT_EQ(info.toElement, -1);
    EXPECT_TRUE(info.lanes.empty());
    EXPECT_EQ(lanes_.GetNextFromId(), 5);
}

TEST_F(LaneInfoCollectorTest, AChainNarrowsTheFirstJunctionsLanesToThoseLeadingOn) {
    // Three lanes straight through junction 2-3; at 3-4 only lanes 1 and 2 go on.
    lanes_.AddRecord(Lanes(2, 3, 0b111, 0b111, "1/1;2/2;3/3"));
    lanes_.AddRecord(Lanes(3, 4, 0b111, 0b011, "1/1;2/2"));
    lanes_.AddJunction(2, 3);
    lanes_.AddJunction(3, 4);
    lanes_.AddStartElement(2);
    const LaneInfo info = lanes_.GetLaneInfo(route_.Iterator(1));
    EXPECT_EQ(info.fromElement, 2);
    EXPECT_EQ(info.toElement, 3);
    // Lane 3 leads to lane 3 of element 3, which has no pair at the next junction, so it is
    // dropped. The elements named are still those of the first junction; the chain element is
    // where the second one starts.
    EXPECT_EQ(Recommended(info), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(lanes_.GetChainElement(), 3);
}

TEST_F(LaneInfoCollectorTest, UnequalLaneCountsKeepTheLaterJunctionsLanes) {
    lanes_.AddRecord(Lanes(2, 3, 0b111, 0b011, "1/1;2/2;3/2"));
    lanes_.AddRecord(Lanes(3, 4, 0b111, 0b011, "1/1;3/2"));
    lanes_.AddJunction(2, 3);
    lanes_.AddJunction(3, 4);
    lanes_.AddStartElement(2);
    RouteIteratorPtr at = route_.Iterator(1);
    const LaneInfo info = lanes_.ComputeLanes(at, 3);
    EXPECT_EQ(info.fromElement, 2);
    EXPECT_EQ(info.toElement, 4);
    // Junction 2-3 ends in two lanes but 3-4 starts from three, so the lanes cannot be matched one
    // to one. The result spans elements 2 to 4 and follows the later record: lanes 1 and 3 have a
    // pair, lane 2 has none.
    EXPECT_EQ(Recommended(info), (std::vector<int>{1, 0, 1}));
}

TEST_F(LaneInfoCollectorTest, AMissingLastRecordOfAChainMarksTheCollectionIncomplete) {
    lanes_.AddRecord(Lanes(2, 3, 0b111, 0b111, "1/1;2/2;3/3"));
    lanes_.AddJunction(2, 3);
    lanes_.AddJunction(3, 4);
    lanes_.AddStartElement(2);
    // Junction 3-4 has no record, so the chain yields nothing, not even the lanes of 2-3. The flag
    // tells this apart from an empty collection until Reset clears it.
    EXPECT_EQ(lanes_.GetLaneInfo(route_.Iterator(1)), LaneInfo{});
    EXPECT_TRUE(lanes_.IsIncomplete());
    lanes_.Reset();
    EXPECT_FALSE(lanes_.IsIncomplete());
    EXPECT_TRUE(lanes_.FromIds().empty());
}

TEST_F(LaneInfoCollectorTest, ARouteShorterThanTheLookAheadGivesTheFromElementOnly) {
    // A chain of two with span 9 needs nine items beyond the junction.
    lanes_.AddRecord(Lanes(5, 6, 0b011, 0b011, "1/1;2/2", 9));
    lanes_.AddRecord(Lanes(6, 7, 0b011, 0b011, "1/1;2/2", 9));
    lanes_.AddJunction(5, 6);
    lanes_.AddJunction(6, 7);
    // Item 4 is element 5 and only two items follow it, so no lanes are given although both
    // records exist.
    const LaneInfo info = lanes_.ComputeLanes(route_.Iterator(4), 6);
    EXPECT_EQ(info.fromElement, 5);
    EXPECT_EQ(info.toElement, -1);
    EXPECT_TRUE(info.lanes.empty());
}

TEST_F(LaneInfoCollectorTest, AStartElementBeyondTenItemsIsNotSought) {
    RouteFixture longRoute = RouteFixture::OfLinks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    lanes_.AddRecord(Lanes(11, 12, 0b011, 0b011, "1/1;2/2"));
    lanes_.AddJunction(11, 12);
    lanes_.AddStartElement(11);
    // Element 11 is item 10: ten items on from item 0 and not found, nine on from item 1 and
    // found. The empty first answer must not be kept as the cached one, or the second query would
    // fail.
    EXPECT_EQ(lanes_.GetLaneInfo(longRoute.Iterator(0)), LaneInfo{});
    EXPECT_EQ(lanes_.GetLaneInfo(longRoute.Iterator(1)).fromElement, 11);
}

TEST(LaneAlignmentTest, OffsetsOfTheLaneRecords) {
    struct Case {
        const char* what;
        uint16_t fromMask;
        uint16_t toMask;
        std::string pairs;
        uint8_t shift;
        LaneInfoCollector::LaneOffsets expected;
    };
    const Case cases[] = {
        {"identity", 0b111, 0b111, "1/1;2/2;3/3", 0, {0, 0, 0, 0}},
        {"a lane splits", 0b111, 0b011, "1/1;2/1;2/2;3/2", 0, {0, 1, 0, 1}},
        {"more lanes after", 0b011, 0b111, "1/1;1/2;2/3", 0, {0, 0, 1, 0}},
        {"lanes leading nowhere", 0b011, 0b001, "", 0, {0, 0, 0, 2}},
        {"sum of connections 0", 0b000, 0b001, "", 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LaneConnectivityRecordPtr record = Lanes(2, 3, c.fromMask, c.toMask, c.pairs);
        EXPECT_EQ(LaneInfoCollector::AlignLanes(record, c.shift), c.expected);
    }
    EXPECT_TRUE(LaneInfoCollector::IsLaneIdentity(Lanes(2, 3, 0b111, 0b111, "1/1;2/2;3/3")));
    EXPECT_FALSE(LaneInfoCollector::IsLaneIdentity(Lanes(2, 3, 0b111, 0b111, "1/1;2/2")));
    const LaneConnectivityRecordPtr record = Lanes(2, 3, 0b111, 0b111, "1/1;2/2;3/3");
    // Lane numbers start at 1; 0 and 10 are out of range and give no bits. The answer is a mask of
    // the lanes led to, so lane 3 gives 0b100.
    EXPECT_EQ(record.Connections(0), 0u);
    EXPECT_EQ(record.Connections(10), 0u);
    EXPECT_EQ(record.Connections(3), 0b100u);
}

TEST(LaneAlignmentTest, ANoLaneMaskGivesNoLanes) {
    LaneInfoCollector lanes;
    lanes.AddRecord(Lanes(2, 3, 0, 0b1, ""));
    lanes.AddJunction(2, 3);
    const RouteFixture route = RouteFixture::OfLinks({1, 2, 3});
    const LaneInfo info = lanes.ComputeLanes(route.Iterator(1), 3);
    EXPECT_EQ(info.fromElement, 2);
    EXPECT_EQ(info.toElement, 3);
    EXPECT_TRUE(info.lanes.empty());
}

TEST(LaneAlignmentTest, CombiningNeedsMatchingLaneCounts) {
    const LaneConnectivityRecordPtr earlier = Lanes(2, 3, 0b111, 0b011, "1/1;2/2");
    const LaneConnectivityRecordPtr later = Lanes(3, 4, 0b111, 0b111, "1/1;2/2;3/3");
    LaneInfo a{2, 3, {{0, 1}, {0, 1}, {0, 1}}};
    LaneInfo c{2, 4, {{0, 1}, {0, 1}, {0, 1}}};
    // The earlier record ends in two lanes and the later one starts from three. That alone empties
    // the result, even though both lane lists have three entries.
    EXPECT_EQ(LaneInfoCollector::CombineLanes(a, earlier, c, later, 0, 0), LaneInfo{});
}

}  // namespace
