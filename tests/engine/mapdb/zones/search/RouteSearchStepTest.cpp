#include "engine/mapdb/zones/search/RouteSearchStep.h"

#include <gtest/gtest.h>

#include "engine/mapdb/zones/ZoneRouting.h"
#include "tests/engine/mapdb/zones/ZoneFixture.h"
#include "tests/engine/mapdb/zones/search/FakeSearchState.h"

namespace {

using searchfake::FakeGraph;
using searchfake::FakeLink;
using searchfake::FakeSearchState;
using testsupport::ArsFileWriter;
using testsupport::ZoneDefText;
using testsupport::ZoneRectSpec;

constexpr int kFull = RouteSearchStep::kTableFull;
constexpr int kDone = RouteSearchStep::kNodeDone;
constexpr int kStop = RouteSearchStep::kStopped;

float QueuedCost(FakeSearchState& s, int level, bool forward, uint32_t id) {
    const NodeTableEntry* e = s.Find(level, forward, id);
    return e && e->item ? e->item->cost : -1.0f;
}

class ZoneBoundExpansionTest : public ZoneFixture {};

TEST_F(ZoneBoundExpansionTest, TopLevelStaysInsideTheZoneTiles) {
    // Zone 0 holds tile 1 only; a route from zone 0 to zone 1 may use zone 0 alone.
    std::vector<ZoneRectSpec> rects(2);
    rects[0] = ZoneRectSpec{{0, 0, 1, 1}, {0, 0, 1, 1}};
    rects[1] = ZoneRectSpec{{1, 0, 2, 1}, {1, 0, 2, 1}};
    root_.WriteFile(kZoneDefPath, ZoneDefText(rects, {{0, 1, "0"}}));
    root_.WriteFile(kArsPath, ArsFileWriter(1, 2).Cost(0, 1, 1).Tile(0, 1).Tile(1, 5).Bytes());
    ZoneRouting zones;
    ASSERT_TRUE(zones.Open(kMapPath));
    zones.SelectZones(0.5f, 0.5f, 1.5f, 0.5f);

    FakeGraph g(3);
    g.tiles = {5, 1, 1};
    g.Link(0, 2, 1.0f);
    g.Link(1, 2, 1.0f);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        FakeSearchState s(g);
        s.zones = &zones;
        s.Current(level, true, 0, 0.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, level, false), kDone);
        EXPECT_EQ(s.Queue(level).Count(), level == 2 ? 0u : 1u);
        s.Current(level, true, 1, 0.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, level, false), kDone);
        EXPECT_EQ(QueuedCost(s, level, true, 2), 1.0f);
    }
    zones.Close();
}

TEST(RouteSearchStepTest, ExpandNodeSkipsDearAndBlockedLinksAndSignsAvoidedOnes) {
    FakeGraph g(6);
    g.Link(0, 1, 2000001.0f);
    g.Link(0, 2, 2000000.0f);
    g.Link(0, 3, 1.0f).blocking = LinkIterator::kBlocked;
    g.Link(0, 4, -3.0f).attributes = 0x20 | 7;  // class 7, avoided below
    g.Link(0, 5, NAN);
    FakeSearchState s(g);
    s.avoidedClass = 7;
    s.Current(0, true, 0, 10.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 0, false), kDone);
    EXPECT_EQ(QueuedCost(s, 0, true, 1), -1.0f);
    EXPECT_EQ(QueuedCost(s, 0, true, 2), 2000010.0f);
    EXPECT_EQ(QueuedCost(s, 0, true, 3), -1.0f);
    EXPECT_EQ(QueuedCost(s, 0, true, 4), -13.0f);
    EXPECT_EQ(QueuedCost(s, 0, true, 5), -1.0f);
    EXPECT_EQ(s.Queue(0).Count(), 2u);
    EXPECT_EQ(s.expanded, 1);
}

TEST(RouteSearchStepTest, ExpandNodeLowersQueuedCostsAndTracksStamps) {
    FakeGraph g(4);
    g.Link(0, 1, 5.0f).targetLevel = 3;
    g.Link(0, 2, 5.0f).targetLevel = 4;
    g.Link(0, 3, 1.0f);
    FakeSearchState s(g);
    s.stamps[1] = 6;
    s.Seed(1, true, 1, 9.0f);  // dearer than 0 + 5: lowered
    s.Seed(1, true, 2, 4.0f);  // cheaper: kept
    s.Seed(1, true, 3, 2.0f);
    s.Queue(1).Pop();  // the cheapest goes: node 3
    s.Current(1, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 1, false), kDone);
    const NodeTableEntry* one = s.Find(1, true, 1);
    EXPECT_EQ(one->item->cost, 5.0f);
    EXPECT_EQ(one->item->stamp, 7u);
    EXPECT_EQ(one->ZoneLevel(), 3);
    const NodeTableEntry* two = s.Find(1, true, 2);
    EXPECT_EQ(two->item->cost, 4.0f);
    EXPECT_EQ(two->ZoneLevel(), NodeTableEntry::kNoZoneLevel);
    // Node 3 was popped but not settled: its item takes the lower cost out of the heap.
    EXPECT_EQ(s.Find(1, true, 3)->item->cost, 1.0f);
    EXPECT_EQ(s.Queue(1).Count(), 2u);
    EXPECT_EQ(s.largestStamp, 7u);
    EXPECT_EQ(s.Queue(1).Pop()->nodeId, 2u);
    EXPECT_EQ(s.Queue(1).Pop()->nodeId, 1u);
}

TEST(RouteSearchStepTest, ExpandNodeAnswersFullTableOrQueue) {
    FakeGraph g(3);
    g.Link(0, 1, 1.0f);
    g.Link(0, 2, 1.0f);
    FakeSearchState full(g);
    full.Current(0, true, 0, 0.0f);
    full.tableCapacity = 2;
    EXPECT_EQ(RouteSearchStep::ExpandNode(full, true, 0, false), kFull);

    FakeSearchState queueFull(g);
    queueFull.LimitQueues(1);
    queueFull.Current(0, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(queueFull, true, 0, false), kFull);

    FakeGraph lonely(1);
    FakeSearchState empty(lonely);
    empty.Current(0, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(empty, true, 0, false), kDone);
}

TEST(RouteSearchStepTest, TurnCostsJoinOutsideTheAlternativeSearch) {
    FakeGraph g(3);
    FakeLink& turn = g.Link(0, 1, 1.0f);
    turn.turnFlag = true;
    turn.fromKey = 7;
    turn.toKey = 8;
    FakeLink& none = g.Link(0, 2, 1.0f);
    none.turnFlag = true;
    none.fromKey = 7;
    none.toKey = 9;
    struct Case {
        int32_t startLink;
        float expected;
    };
    for (const Case& c : {Case{-1, 1.0f}, Case{55, 31.0f}}) {
        FakeSearchState s(g);
        s.startLinkId = c.startLink;
        s.turns = {{7, 8, 30}, {7, 9, TurnEntry::kNoTurn}};
        s.Current(0, true, 0, 0.0f);
        ASSERT_EQ(RouteSearchStep::ExpandNode(s, true, 0, false), kDone);
        EXPECT_EQ(QueuedCost(s, 0, true, 1), c.expected) << c.startLink;
        EXPECT_EQ(QueuedCost(s, 0, true, 2), 1.0f);
    }
}

TEST(RouteSearchStepTest, AlternativeSearchStopsAtTheEndLinks) {
    FakeGraph g(3);
    g.Link(0, 1, 1.0f);
    g.Link(1, 2, 1.0f);  // id 1002
    struct Case {
        bool otherSettled;
        int32_t endLink;
        int expected;
    };
    for (const Case& c : {Case{true, 1002, 9}, Case{false, 1002, kDone}, Case{true, 77, kDone}}) {
        FakeSearchState s(g);
        s.alternativeSearch = true;
        s.endLinkId = c.endLink;
        if (c.otherSettled) s.SettleBackward(0, 1, 1.0f, 31);
        s.Current(0, true, 0, 0.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 0, false), c.expected);
    }
}

TEST(RouteSearchStepTest, MeetingOnALinkToASettledNode) {
    // 0 - 1, node 1 already settled by both directions; the backward side reached it over
    // another zone level than the link leads to.
    FakeGraph g(2);
    g.Link(0, 1, 4.0f).targetLevel = 2;
    struct Case {
        const char* name;
        int otherLevel;
        float best;
        int expectedMeetings;
    };
    const Case cases[] = {
        {"meets", 5, 1e30f, 1},
        {"same level", 2, 1e30f, 0},
        {"not cheaper", 5, 17.0f, 0},
    };
    for (const Case& c : cases) {
        FakeSearchState s(g);
        s.bestMeetingCost = c.best;
        s.Current(0, true, 1, 1.0f);  // settle node 1 forward first
        s.SettleBackward(0, 1, 2.0f, c.otherLevel, true);
        s.Current(0, true, 0, 11.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 0, true), kDone) << c.name;
        EXPECT_EQ(s.meetingCount, static_cast<uint32_t>(c.expectedMeetings)) << c.name;
        EXPECT_EQ(s.destinationReached, c.otherLevel != 2) << c.name;
        if (c.expectedMeetings) {
            EXPECT_EQ(s.bestMeetingCost, 17.0f);
            EXPECT_EQ(s.meetingNode.address.offset, 0u);
            EXPECT_EQ(s.meetingLink, 1);
            EXPECT_EQ(s.meetingLinkTarget.address.offset, 1u);
            EXPECT_EQ(s.recordedLinks, std::vector<int32_t>{1});
        } else {
            EXPECT_TRUE(s.recordedLinks.empty());
        }
        // Without the check-meets flag nothing is recorded.
        FakeSearchState quiet(g);
        quiet.bestMeetingCost = 1e30f;
        quiet.Current(0, true, 1, 1.0f);
        quiet.SettleBackward(0, 1, 2.0f, c.otherLevel);
        quiet.Current(0, true, 0, 11.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(quiet, true, 0, false), kDone);
        EXPECT_EQ(quiet.meetingCount, 0u);
    }
}

TEST(RouteSearchStepTest, LevelsConnectedComparesTheFirstLinkOfOneLevelWithTheOther) {
    FakeGraph g(4);
    g.Link(0, 1, 1.0f).levels = 1u << 3;
    g.Link(0, 2, 1.0f).levels = (1u << 3) | (1u << 4);
    g.Link(0, 3, 1.0f).levels = 1u << 4;
    FakeSearchState s(g);
    const NodeRef node = g.Ref(0);
    struct Case {
        int a;
        int b;
        bool expected;
    };
    const Case cases[] = {
        {31, 3, true}, {3, 31, true},  // no level: always connected
        {4, 3, false},                 // first link at 3 (to 1) is not at 4
        {3, 4, true},                  // first link at 4 (to 2) is also at 3
        {3, 6, false},                 // nothing at 6
        {3, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteSearchStep::LevelsConnected(s, node, c.a, c.b, 0), c.expected) << c.a << " " << c.b;
}

TEST(RouteSearchStepTest, ForwardSearchStopsAfterTheTwentySixthPopOnceAMeetingExists) {
    const FakeGraph g = FakeGraph::Chain(60);
    struct Case {
        const char* name;
        uint32_t meetAt;  // 0: no meeting
        bool destination;
        int expected;
        uint32_t pops;
    };
    const Case cases[] = {
        {"meeting early", 2, false, kStop, 26},
        {"meeting late", 40, false, kStop, 41},
        {"meeting at the destination", 2, true, kStop, 3},
        {"no meeting", 0, false, RouteSearchStep::kQueueEmpty, 60},
    };
    for (const Case& c : cases) {
        FakeSearchState s(g);
        s.Seed(0, true, 0, 0.0f);
        if (c.meetAt) s.SettleBackward(0, c.meetAt, 100.0f, 5, c.destination);
        EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(s, true, 0), c.expected) << c.name;
        EXPECT_EQ(s.forwardPops, c.pops) << c.name;
        if (c.meetAt) {
            EXPECT_EQ(s.meetingCount, 1u) << c.name;
            EXPECT_EQ(s.meetingNode.address.offset, c.meetAt) << c.name;
            EXPECT_EQ(s.meetingLink, -1) << c.name;
            EXPECT_EQ(s.bestMeetingCost, 100.0f + static_cast<float>(c.meetAt)) << c.name;
        }
    }
}

TEST(RouteSearchStepTest, ForwardFirstPopMeetings) {
    const FakeGraph g = FakeGraph::Chain(5);
    FakeSearchState flagged(g);
    flagged.firstMeet = true;
    flagged.Seed(0, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(flagged, true, 0), kStop);
    EXPECT_EQ(flagged.meetingCount, 1u);
    EXPECT_EQ(flagged.expanded, 0);

    // The start itself settled backward as the destination.
    FakeSearchState there(g);
    there.Seed(0, true, 0, 0.0f);
    there.SettleBackward(0, 0, 0.0f, 5, true);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(there, true, 0), kStop);
    EXPECT_EQ(there.forwardPops, 1u);
    EXPECT_TRUE(there.destinationReached);
}

TEST(RouteSearchStepTest, BackwardSearchStopsAfterItsPopLimits) {
    const FakeGraph g = FakeGraph::Chain(5100);
    struct Case {
        const char* name;
        uint32_t destinationAt;  // 0: none
        uint32_t pops;
    };
    const Case cases[] = {{"destination seen", 10, 101}, {"no destination", 0, 5001}, {"destination late", 4000, 4001}};
    for (const Case& c : cases) {
        FakeSearchState s(g);
        s.Seed(0, false, 0, 0.0f);
        if (c.destinationAt) s.LookupNode(0, false, c.destinationAt)->flags |= NodeTableEntry::kDestination;
        EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(s, false, 0), kStop) << c.name;
        EXPECT_EQ(s.meetingCount, c.pops) << c.name;
        EXPECT_EQ(s.forwardPops, 0u);
    }
    // The time-out is asked after every backward pop.
    FakeSearchState late(g);
    late.goOn = false;
    late.Seed(0, false, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(late, false, 0), RouteSearchStep::kAborted);
    EXPECT_EQ(late.meetingCount, 1u);
}

TEST(RouteSearchStepTest, MeetingSearchEndsOnEmptyQueueOrFullTable) {
    const FakeGraph g = FakeGraph::Chain(3);
    FakeSearchState empty(g);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(empty, true, 1), RouteSearchStep::kQueueEmpty);

    FakeSearchState full(g);
    full.Seed(0, true, 0, 0.0f);
    full.tableCapacity = 1;
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(full, true, 0), kFull);
}

}  // namespace
