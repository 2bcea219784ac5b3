/*
 * Runs the expansion of single nodes and the meeting search on small hand-made graphs and checks
 * what they leave in the search state. The expansion tests make a node current, call ExpandNode
 * and read costs back through QueuedCost. The meeting tests seed a queue, let ExpandUntilMeet pop
 * nodes until it ends, then check its answer and counters. Limits, settled marks and turn lists
 * have to be in place before the call.
 */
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
using testsupport::ZoneRectDef;

constexpr int kFull = RouteSearchStep::kTableFull;
constexpr int kDone = RouteSearchStep::kNodeDone;
constexpr int kStop = RouteSearchStep::kStopped;

// Answers -1 when the node has no label or no queued item, so a test must not let a real cost come
// to -1.
float QueuedCost(FakeSearchState& s, int level, uint32_t id) {
    const NodeTableEntry* e = s.Find(level, id);
    const QueueItem* item = e ? s.OpenItem(level, id, *e) : nullptr;
    return item ? item->cost : -1.0f;
}

class ZoneBoundExpansionTest : public ZoneFixture {};

TEST_F(ZoneBoundExpansionTest, TopLevelStaysInsideTheZoneTiles) {
    // Zone 0 holds tile 1 only; a route from zone 0 to zone 1 may use zone 0 alone.
    std::vector<ZoneRectDef> rects(2);
    rects[0] = ZoneRectDef{{0, 0, 1, 1}, {0, 0, 1, 1}};
    rects[1] = ZoneRectDef{{1, 0, 2, 1}, {1, 0, 2, 1}};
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
        // Node 2 lies in an allowed tile and node 0 in tile 5, so the empty queue at level 2 shows
        // that the tile of the expanded node decides. The other levels, 3 included, are not bound
        // by zones.
        EXPECT_EQ(s.Queue(level).Count(), level == 2 ? 0u : 1u);
        s.Current(level, true, 1, 0.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, level, false), kDone);
        // Node 1 is in tile 1, so node 2 gets queued at level 2 as well; at the other levels the
        // equal cost changes nothing.
        EXPECT_EQ(QueuedCost(s, level, 2), 1.0f);
    }
    zones.Close();
}

TEST(RouteSearchStepTest, ExpandNodeSkipsDearAndBlockedLinksAndKeepsTheAvoidSign) {
    FakeGraph g(6);
    // The limit is inclusive: 2000000 is taken and gives 2000010 from a start of 10, while 2000001
    // is skipped. A float holds whole numbers of this size exactly.
    g.Link(0, 1, 2000001.0f);
    g.Link(0, 2, 2000000.0f);
    g.Link(0, 3, 1.0f).restriction = LinkIterator::kBlocked;
    g.Link(0, 4, -3.0f);  // avoided
    // Ordered comparisons with NaN are false, so such a cost would break the queue order if it got
    // in.
    g.Link(0, 5, NAN);
    FakeSearchState s(g);
    s.Current(0, true, 0, 10.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 0, false), kDone);
    EXPECT_EQ(QueuedCost(s, 0, 1), -1.0f);
    EXPECT_EQ(QueuedCost(s, 0, 2), 2000010.0f);
    EXPECT_EQ(QueuedCost(s, 0, 3), -1.0f);
    EXPECT_EQ(QueuedCost(s, 0, 4), -13.0f);
    EXPECT_EQ(QueuedCost(s, 0, 5), -1.0f);
    EXPECT_EQ(s.Queue(0).Count(), 2u);
}

TEST(RouteSearchStepTest, ExpandNodeLowersQueuedCostsAndRecordsPredecessors) {
    FakeGraph g(4);
    g.Link(0, 1, 5.0f);
    g.Link(0, 2, 5.0f);
    g.Link(0, 3, 1.0f);
    FakeSearchState s(g);
    s.Seed(1, 1, 9.0f);  // dearer than 0 + 5: lowered
    s.Seed(1, 2, 4.0f);  // cheaper: kept
    // Current leaves the depth alone; the lowered item must come out with 6 + 1.
    s.currentDepth = 6;
    s.Current(1, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 1, false), kDone);
    const NodeTableEntry* one = s.Find(1, 1);
    EXPECT_EQ(QueuedCost(s, 1, 1), 5.0f);
    EXPECT_EQ(s.OpenItem(1, 1, *one)->depth, 7);
    EXPECT_EQ(one->Predecessor(), 0);  // the link's index at node 1
    const NodeTableEntry* two = s.Find(1, 2);
    EXPECT_EQ(QueuedCost(s, 1, 2), 4.0f);
    EXPECT_EQ(two->Predecessor(), NodeTableEntry::kNoPredecessor);
    EXPECT_EQ(QueuedCost(s, 1, 3), 1.0f);
    // Lowering works on the item already queued, so no duplicate appears. The pops below come at
    // costs 1, 4 and 5, which shows that the heap was put in order again.
    EXPECT_EQ(s.Queue(1).Count(), 3u);
    EXPECT_EQ(s.Queue(1).Pop()->nodeIndex, 3u);
    EXPECT_EQ(s.Queue(1).Pop()->nodeIndex, 2u);
    EXPECT_EQ(s.Queue(1).Pop()->nodeIndex, 1u);
}

TEST(RouteSearchStepTest, ExpandNodeFollowsTheTurnIteratorAndAddsTheStartRemainder) {
    // Node 0 reached over link 0 (from 1); the turn 0 -> 1 (onto node 2) is prohibited.
    FakeGraph g(4);
    g.Link(0, 1, 1.0f);
    g.Link(0, 2, 1.0f);
    g.Link(0, 3, 1.0f);
    g.prohibited.insert({0, 0, 1});
    FakeSearchState s(g);
    s.remainder = 0.5f;
    s.OwnEntry(0, 3)->flags |= NodeTableEntry::kStartSettled;  // a start link end
    s.Current(0, false, 0, 10.0f, 0);
    EXPECT_EQ(RouteSearchStep::ExpandNode(s, false, 0, false), kDone);
    EXPECT_EQ(QueuedCost(s, 0, 2), -1.0f);
    // The start mark belongs to the other side in a backward search, so the node is still queued,
    // at 10 + 1 plus the remainder 0.5.
    EXPECT_EQ(QueuedCost(s, 0, 3), 11.5f);
    // Above level 0 no remainder; a node the side settled is not queued again.
    FakeSearchState up(g);
    up.remainder = 0.5f;
    up.OwnEntry(1, 3)->flags |= NodeTableEntry::kDestinationSettled;
    up.Current(1, false, 0, 10.0f, 0);
    EXPECT_EQ(RouteSearchStep::ExpandNode(up, false, 1, false), kDone);
    EXPECT_EQ(up.Queue(1).Count(), 1u);  // node 3 already settled by this side
}

TEST(RouteSearchStepTest, ExpandNodeAnswersFullTableOrQueue) {
    FakeGraph g(3);
    g.Link(0, 1, 1.0f);
    g.Link(0, 2, 1.0f);
    FakeSearchState full(g);
    full.Current(0, true, 0, 0.0f);
    // Set after Current has taken the first label; node 1 takes the second and node 2 finds no
    // room.
    full.tableCapacity = 2;
    EXPECT_EQ(RouteSearchStep::ExpandNode(full, true, 0, false), kFull);

    FakeSearchState queueFull(g);
    // Node 1 fills the only slot, so the push for node 2 is refused.
    queueFull.LimitQueues(1);
    queueFull.Current(0, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(queueFull, true, 0, false), kFull);

    FakeGraph lonely(1);
    FakeSearchState empty(lonely);
    empty.Current(0, true, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandNode(empty, true, 0, false), kDone);
}

TEST(RouteSearchStepTest, TurnCostsJoinOnLevelZeroWithAStartLink) {
    FakeGraph g(3);
    // All fields have to be set through this reference before the next Link call at node 0, which
    // may move the links.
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
    // Without a start link the turn from 7 to 8 costs nothing. With one, the fake charges the turn
    // code itself: 1 + 30 = 31.
    for (const Case& c : {Case{-1, 1.0f}, Case{55, 31.0f}}) {
        FakeSearchState s(g);
        s.startLinkId = c.startLink;
        // The pair 7 and 9 is listed with kNoTurn and must add nothing, so node 2 stays at 1 in
        // both cases.
        s.turns = {{7, 8, 30}, {7, 9, TurnEntry::kNoTurn}};
        s.Current(0, true, 0, 0.0f);
        ASSERT_EQ(RouteSearchStep::ExpandNode(s, true, 0, false), kDone);
        EXPECT_EQ(QueuedCost(s, 0, 1), c.expected) << c.startLink;
        EXPECT_EQ(QueuedCost(s, 0, 2), 1.0f);
    }
}

TEST(RouteSearchStepTest, UpperLevelsStopAtTheEndLinks) {
    FakeGraph g(3);
    g.Link(0, 1, 1.0f);
    g.Link(1, 2, 1.0f);  // id 1002
    struct Case {
        int level;
        bool otherSettled;
        int32_t endLink;
        int expected;
    };
    // Answer 9 takes three things together: a level above 0, a neighbour settled by the other
    // side, and the end link among the links of that neighbour. Each of the other cases takes one
    // of them away.
    for (const Case& c : {Case{1, true, 1002, 9}, Case{1, false, 1002, kDone}, Case{1, true, 77, kDone},
                          Case{0, true, 1002, kDone}}) {
        FakeSearchState s(g);
        s.endLinkId = c.endLink;
        if (c.otherSettled) s.SettleBackward(c.level, 1, 1.0f, 31);
        s.Current(c.level, true, 0, 0.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, c.level, false), c.expected) << c.level << c.endLink;
    }
}

TEST(RouteSearchStepTest, MeetingOnALinkToASettledNode) {
    // 0 - 1 - 2, node 1 settled by both sides; the destination side reached it over link
    // `otherPredecessor` at node 1 (0: from node 0, 1: from node 2).
    FakeGraph g(3);
    g.Link(0, 1, 4.0f);
    g.Link(1, 2, 4.0f);
    struct Case {
        const char* name;
        int otherPredecessor;
        float best;
        bool prohibited;
        int expectedMeetings;
    };
    // The meeting cost is 11 at node 0, 4 for the link and 2 stored at node 1, 17 in all. A best
    // cost of 17 is therefore not beaten, as an equal cost does not count.
    const Case cases[] = {
        {"meets", 1, 1e30f, false, 1},
        {"over the same link", 0, 1e30f, false, 0},
        {"not cheaper", 1, 17.0f, false, 0},
        {"turn prohibited", 1, 1e30f, true, 0},
    };
    for (const Case& c : cases) {
        // Each case needs its own turn list, and the copy has to outlive the states below that
        // refer to it.
        FakeGraph graph = g;
        if (c.prohibited) graph.prohibited.insert({1, 0, 1});
        FakeSearchState s(graph);
        s.bestMeetingCost = c.best;
        s.Current(0, true, 1, 1.0f);  // settle node 1 forward first
        s.SettleBackward(0, 1, 2.0f, c.otherPredecessor, true);
        s.Current(0, true, 0, 11.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(s, true, 0, true), kDone) << c.name;
        EXPECT_EQ(s.meetingCount, static_cast<uint32_t>(c.expectedMeetings)) << c.name;
        // Cost and turn do not matter for this mark: it is set when the destination side came to
        // node 1 over another link, even if no meeting is recorded.
        EXPECT_EQ(s.destinationReached, c.otherPredecessor != 0) << c.name;
        if (c.expectedMeetings) {
            EXPECT_EQ(s.bestMeetingCost, 17.0f);
            // The expanded node is the meeting node and the settled neighbour the link target. The
            // link from 0 to 1 has id 0 * 1000 + 1 = 1.
            EXPECT_EQ(s.meetingNode.address.offset, 0u);
            EXPECT_EQ(s.meetingLink, 1);
            EXPECT_EQ(s.meetingLinkTarget.address.offset, 1u);
            EXPECT_EQ(s.recordedLinks, std::vector<int32_t>{1});
        } else {
            EXPECT_TRUE(s.recordedLinks.empty());
        }
        // Without the check-meets flag nothing is recorded.
        FakeSearchState quiet(graph);
        quiet.bestMeetingCost = 1e30f;
        quiet.Current(0, true, 1, 1.0f);
        quiet.SettleBackward(0, 1, 2.0f, c.otherPredecessor);
        quiet.Current(0, true, 0, 11.0f);
        EXPECT_EQ(RouteSearchStep::ExpandNode(quiet, true, 0, false), kDone);
        EXPECT_EQ(quiet.meetingCount, 0u);
    }
}

TEST(RouteSearchStepTest, LevelsConnectedAsksTheTurnIterator) {
    FakeGraph g(4);
    g.Link(0, 1, 1.0f);
    g.Link(0, 2, 1.0f);
    g.Link(0, 3, 1.0f);
    // Turns are ordered by entry and exit. The fake would also offer the way back over link 1, so
    // that turn has to be listed to be refused.
    g.prohibited.insert({0, 0, 2});
    g.prohibited.insert({0, 1, 1});
    FakeSearchState s(g);
    const NodeRef node = g.Ref(0);
    struct Case {
        int a;
        int b;
        bool expected;
    };
    const Case cases[] = {
        {31, 2, true}, {0, 31, true},  // an origin meets anything
        {0, 1, true},  {0, 2, false},  {1, 1, false}, {1, 2, true},
        {0, 6, false},  // no such link
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteSearchStep::LevelsConnected(s, node, c.a, c.b, 2), c.expected) << c.a << " " << c.b;
}

TEST(RouteSearchStepTest, ForwardSearchStopsAfterTheTwentySixthPopOnceAMeetingExists) {
    const FakeGraph g = FakeGraph::Chain(60);
    struct Case {
        const char* name;
        uint32_t meetAt;  // 0: no meeting
        bool origin;
        int expected;
        uint32_t pops;
    };
    // Node n is pop n + 1 at cost n. A meeting at node 2 is found on pop 3, yet the search goes on
    // to pop 26. One at node 40 lies past that mark and ends it at once on pop 41. A destination
    // seed ends it at once whatever the count.
    const Case cases[] = {
        {"meeting early", 2, false, kStop, 26},
        {"meeting late", 40, false, kStop, 41},
        {"meeting at a destination seed", 2, true, kStop, 3},
        {"no meeting", 0, false, RouteSearchStep::kQueueEmpty, 60},
    };
    for (const Case& c : cases) {
        FakeSearchState s(g);
        s.Seed(0, 0, 0.0f);
        // Reached from further along the chain: the link at index 1 of the node.
        if (c.meetAt) s.SettleBackward(0, c.meetAt, 100.0f, 1, c.origin);
        EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(s, true, 0), c.expected) << c.name;
        EXPECT_EQ(s.forwardPops, c.pops) << c.name;
        if (c.meetAt) {
            EXPECT_EQ(s.meetingCount, 1u) << c.name;
            EXPECT_EQ(s.meetingNode.address.offset, c.meetAt) << c.name;
            // The sides meet on the popped node itself and not across a link, so no link is named.
            EXPECT_EQ(s.meetingLink, -1) << c.name;
            EXPECT_EQ(s.bestMeetingCost, 100.0f + static_cast<float>(c.meetAt)) << c.name;
        }
    }
}

TEST(RouteSearchStepTest, ForwardFirstPopMeetings) {
    const FakeGraph g = FakeGraph::Chain(5);
    FakeSearchState flagged(g);
    // This flag makes the first pop a meeting, and the search ends before a node is expanded,
    // hence no progress report.
    flagged.sameLink = true;
    flagged.Seed(0, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(flagged, true, 0), kStop);
    EXPECT_EQ(flagged.meetingCount, 1u);
    EXPECT_EQ(flagged.reports, 0);

    // The start itself is a destination seed.
    FakeSearchState there(g);
    there.Seed(0, 0, 0.0f);
    there.SettleBackward(0, 0, 0.0f, 31, true);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(there, true, 0), kStop);
    EXPECT_EQ(there.forwardPops, 1u);
    EXPECT_TRUE(there.destinationReached);
}

TEST(RouteSearchStepTest, BackwardSearchStopsAfterItsPopLimits) {
    // Longer than the highest pop limit, so the queue cannot run dry first.
    const FakeGraph g = FakeGraph::Chain(5100);
    struct Case {
        const char* name;
        uint32_t startEndAt;  // 0: none
        uint32_t pops;
    };
    // The search ends at pop 101 if the start link end has been seen by then, otherwise at pop
    // 5001. Node 4000 is pop 4001, already past the lower limit, so seeing it ends the search
    // right there.
    const Case cases[] = {{"start link end seen", 10, 101}, {"none", 0, 5001}, {"seen late", 4000, 4001}};
    for (const Case& c : cases) {
        FakeSearchState s(g);
        s.Seed(0, 0, 0.0f);
        if (c.startEndAt) s.OwnEntry(0, c.startEndAt)->flags |= NodeTableEntry::kStartSettled;
        EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(s, false, 0), kStop) << c.name;
        // A backward search counts its pops in meetingCount and leaves forwardPops at 0.
        EXPECT_EQ(s.meetingCount, c.pops) << c.name;
        EXPECT_EQ(s.forwardPops, 0u);
    }
    // Progress is reported after every expanded node; a cancel ends the search.
    FakeSearchState late(g);
    late.goOn = false;
    late.Seed(0, 0, 0.0f);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(late, false, 0), RouteSearchStep::kAborted);
    EXPECT_EQ(late.meetingCount, 1u);
}

TEST(RouteSearchStepTest, MeetingSearchEndsOnEmptyQueueOrFullTable) {
    const FakeGraph g = FakeGraph::Chain(3);
    FakeSearchState empty(g);
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(empty, true, 1), RouteSearchStep::kQueueEmpty);

    FakeSearchState full(g);
    full.Seed(0, 0, 0.0f);
    // The seed holds the only label allowed, so expanding node 0 finds no room for node 1.
    full.tableCapacity = 1;
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(full, true, 0), kFull);

    // A popped node whose entry is exhausted ends the search too.
    FakeSearchState none(g);
    none.Seed(0, 0, 0.0f);
    none.tableCapacity = 0;
    EXPECT_EQ(RouteSearchStep::ExpandUntilMeet(none, true, 0), kFull);
}

}  // namespace
