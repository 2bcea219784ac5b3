/*
 * Checks how a finished search is turned into a list of route items, without running a search. The
 * fixture fills the start-side and destination-side label tables by hand, sets the meeting node
 * where the two chains join, and then asks the calculator for the route. Building follows the
 * predecessor links from the meeting node to the origin on each side and puts the items in driving
 * order. Further tests cover shortened end links, a single-link route, failure, reuse of the
 * previous destination side, deferred routes and circular chains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/search/RouteCalculatorTestAccess.h"
#include "tests/engine/routing/search/ThreeLevelNetworkTest.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

TEST(RouteItemTest, ItemTimesAndPacking) {
    RouteCalculator calc;
    const RouteCalculator::PackedAttributes none{};
    struct Case {
        float length;
        float speed;
        int32_t length_;
        int32_t seconds;
    };
    // 36 km/h is 10 m/s, so 50 m take 5 s; at 1 km/h the same 50 m take 180 s.
    const Case cases[] = {
        {50.0f, 36.0f, 50, 5},
        {50.9f, 36.0f, 50, 5},   // length truncated first
        {50.0f, 0.0f, 50, 180},  // no speed counts as 1 km/h
        {50.0f, -3.0f, 50, 180},
    };
    for (const Case& c : cases) {
        const RouteElement item = calc.MakeItem(GeoPoint{1.0f, 2.0f}, 7, c.length, none, c.speed);
        EXPECT_EQ(item.length, c.length_);
        EXPECT_EQ(item.time, c.seconds) << c.speed;
        EXPECT_EQ(item.linkId, 7);
        EXPECT_EQ(item.attributes, 0u);
        EXPECT_TRUE(item.polyline.empty());
        // An item starts with an unset node; the route tests below expect real nodes in the
        // finished list.
        EXPECT_EQ(item.node, (NodeRef{GraphAddress{}, -1, 0}));
    }
    // class 21, toll, bits 6 and 7, bits 8-12 = 0x15
    const RouteCalculator::PackedAttributes packed = RouteCalculator::PackAttributeWord(0x15F5);
    // The first byte holds the class, the second the low byte of the word and the third bits 8-12
    // moved up by three: 0x15 << 3 is 0xA8.
    EXPECT_EQ(packed[0], 0x15);
    EXPECT_EQ(packed[1], 0xF5);
    EXPECT_EQ(packed[2], 0x15 << 3);
    // Bit 4 belongs to the class, and the second byte keeps it too.
    EXPECT_EQ(RouteCalculator::PackAttributeWord(0x0010)[1], 0x10);
}

// A route over the 3 x 3 grid of the road network fixture (node k = row * 3 + column):
// the start on the link 0-1, 400 m from node 0, driving towards node 1; then 1-2 and 2-5;
// the destination on the link 5-8, 300 m from node 8. The two sides meet at node 2.
class RouteReconstructionTest : public ThreeLevelNetworkTest {
protected:
    void SetUp() override {
        // The base fixture must run first, since Settle looks nodes up through the network it
        // opens.
        ThreeLevelNetworkTest::SetUp();
        // Both tables need their storage before Settle can fetch an entry from them.
        ASSERT_TRUE(calc_.Table(0).Init(64, 9));
        ASSERT_TRUE(calc_.StoredTable(0).Init(64, 9));
    }

    // Marks node k settled in the table, reached over the link towards node towards.
    void Settle(LabelTable& table, int k, int towards, bool startSide, float cost, bool origin) {
        // Labels are indexed by the node number read from the map, which need not equal k.
        const int32_t number = network_->CreateNodeCursor(Node(k))->GetNodeNumber();
        LabelEntry* entry = table.GetEntry(static_cast<uint32_t>(number));
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_FALSE(LabelEntry::IsExhausted(entry));
        entry->MarkSettled(startSide);
        // The stored link runs from node k back towards its predecessor, against the direction of
        // the search. A negative towards writes no predecessor, as for a side that begins at node
        // k.
        if (towards >= 0) entry->SetPredecessor(Link(k, towards).GetIndex());
        entry->SetCost(cost);
        // The origin flag marks where a chain ends; a chain without one has no end to reach.
        if (origin) entry->flags |= LabelEntry::kOrigin;
    }
    // Both offsets count from the node named first: 400 m from node 0 on the link 0-1, and 300 m
    // from node 8 on the link 8-5.
    void SetUpRoute(float startOffset = 400.0f, float destinationOffset = 300.0f) {
        RouteCalculatorTestAccess a(calc_);
        a.SearchLevel() = 0;
        a.Start() = OnLink(0, 1, startOffset);
        a.StartLinkLength() = static_cast<float>(Link(0, 1).GetLength());
        a.StartLinkAttributes() = static_cast<uint16_t>(Link(0, 1).GetClassAndFlags());
        a.StartNode() = Node(0);
        a.Destination() = OnLink(8, 5, destinationOffset);
        // The destination side belongs to the stored destination, so it has to match the current
        // one.
        a.StoredDestination() = a.Destination();
        a.DestinationNode() = Node(8);
        a.Meeting() = Node(2);
        a.RouteValid() = 1;
        // Start side: origin at node 1 (the start link's far end), then node 2.
        Settle(calc_.Table(0), 1, 0, true, 12.0f, true);
        // Node 2 is settled in both tables, which is what makes it usable as the meeting node.
        Settle(calc_.Table(0), 2, 1, true, 30.0f, false);
        // Destination side: origin at node 5 (the destination link's far end), then node 2.
        Settle(calc_.StoredTable(0), 5, 8, false, 7.0f, true);
        Settle(calc_.StoredTable(0), 2, 5, false, 20.0f, false);
    }

};

TEST_F(RouteReconstructionTest, LevelZeroRouteRunsFromTheStartPointToTheDestinationInDrivingOrder) {
    SetUpRoute();
    const RouteElementList* route = calc_.GetRouteItems(0, 0, 0);
    ASSERT_NE(route, nullptr);
    // Checked before any indexing below, so a short list fails the test instead of being read past
    // its end.
    ASSERT_EQ(route->size(), 4u);
    const auto& items = route->elements;
    const RouteCalculatorTestAccess a(calc_);
    const int32_t ids[] = {static_cast<int32_t>(Link(0, 1).GetLinkId()), static_cast<int32_t>(Link(1, 2).GetLinkId()),
                           static_cast<int32_t>(Link(2, 5).GetLinkId()), static_cast<int32_t>(Link(8, 5).GetLinkId())};
    // The last item begins at node 5, because the destination link is driven from 5 towards 8.
    const GeoPoint starts[] = {OnLink(0, 1, 400.0f).matched, Position(1), Position(2), Position(5)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].linkId, ids[i]) << i;
        EXPECT_EQ(items[i].position, starts[i]) << i;  // each begins where the previous one ended
    }
    // Only the part of the link beyond the start point is driven, so the offset comes off the full
    // length.
    EXPECT_EQ(items[0].length, Link(0, 1).GetLength() - 400);
    EXPECT_EQ(items[1].length, Link(1, 2).GetLength());
    EXPECT_EQ(items[2].length, Link(2, 5).GetLength());
    EXPECT_EQ(items[3].length, Link(8, 5).GetLength() - 300);
    EXPECT_EQ(items[0].node, Node(0));  // the start node
    EXPECT_EQ(items[1].node, Node(1));
    EXPECT_EQ(items[2].node, Node(2));
    // The last item carries the node at the far end of its link, while its position is that of
    // node 5.
    EXPECT_EQ(items[3].node, Node(8));  // the destination node
    EXPECT_EQ(route->status, RouteElementList::kStatusUnset);
    EXPECT_EQ(route->destination, OnLink(8, 5, 300.0f).matched);

    double length = 0.0;
    double seconds = 0.0;
    for (const RouteElement& item : items) {
        EXPECT_GT(item.time, 0);
        length += item.length;
        seconds += item.time;
    }
    // The totals are sums of the whole metres and whole seconds of the items; travel time is given
    // in hours.
    EXPECT_FLOAT_EQ(calc_.GetLength(), static_cast<float>(length));
    EXPECT_FLOAT_EQ(calc_.GetTravelTime(), static_cast<float>(seconds / 3600.0));
}

TEST_F(RouteReconstructionTest, PartialEndsAreAtLeastOneMetre) {
    const float startLength = static_cast<float>(Link(0, 1).GetLength());
    // Only 0.5 m and 0.2 m are left to drive, which would truncate to 0 without the lower limit of
    // one metre.
    SetUpRoute(startLength - 0.5f, Link(8, 5).GetLength() - 0.2f);
    const RouteElementList* route = calc_.GetRouteItems(0, 0, 0);
    ASSERT_EQ(route->size(), 4u);
    EXPECT_EQ(route->elements.front().length, 1);
    EXPECT_EQ(route->elements.back().length, 1);
    // One metre at ordinary speed takes well under a second, so the time needs a lower limit too.
    EXPECT_GE(route->elements.front().time, 1);
}

TEST_F(RouteReconstructionTest, StartAndDestinationOnOneLinkGiveOneItem) {
    RouteCalculatorTestAccess a(calc_);
    a.Start() = OnLink(0, 1, 100.0f);
    a.StartLinkLength() = static_cast<float>(Link(0, 1).GetLength());
    a.Destination() = OnLink(0, 1, 450.0f);
    a.StoredDestination() = a.Destination();
    // With this flag set the route comes from the two offsets alone, 450 - 100 = 350 m; no label
    // is settled in this test.
    a.SameLink() = true;
    a.RouteValid() = 1;
    const RouteElementList* route = calc_.GetRouteItems(0, 0, 0);
    ASSERT_EQ(route->size(), 1u);
    EXPECT_EQ(route->elements[0].linkId, a.Start().linkId);
    EXPECT_EQ(route->elements[0].length, 350);
    EXPECT_EQ(route->destination, a.Destination().matched);
    EXPECT_FLOAT_EQ(calc_.GetLength(), 350.0f);
}

TEST_F(RouteReconstructionTest, NoRouteGivesMinusOneAndAnEmptyList) {
    // -1 marks a missing route, which keeps it apart from a route of length 0.
    EXPECT_EQ(calc_.GetTravelTime(), -1.0f);
    EXPECT_EQ(calc_.GetLength(), -1.0f);
    EXPECT_TRUE(calc_.GetRouteItems(0, 0, 3)->empty());
    // Both calls return the same list object; a list index of 1 gives null.
    EXPECT_EQ(calc_.GetItemList(IRouteCalculation::kRouteItems), calc_.GetRouteItems(0, 0, 0));
    EXPECT_EQ(calc_.GetItemList(1), nullptr);
    EXPECT_NE(calc_.GetRoadGraph(), nullptr);
}

TEST_F(RouteReconstructionTest, FailedCompletionLeavesTheCurrentListWithStatusZero) {
    SetUpRoute();
    RouteCalculatorTestAccess a(calc_);
    // A meeting on a merged link whose street segments the map lacks.
    a.MeetingLink() = 1000;
    a.MeetingLinkTarget() = Node(2);
    const RouteElementList* route = calc_.GetRouteItems(0, 0, 0);
    // Status 0 on the current list reports the failure, while the working list is emptied and
    // returns to the unset status.
    EXPECT_EQ(route->status, 0);
    EXPECT_TRUE(a.Working().empty());
    EXPECT_EQ(a.Working().status, RouteElementList::kStatusUnset);
}

TEST_F(RouteReconstructionTest, SameMeetingAsThePreviousRouteSplicesItsDestinationSide) {
    SetUpRoute();
    RouteCalculatorTestAccess a(calc_);
    RouteElementList first;
    ASSERT_TRUE(calc_.BuildRoute(first));
    // A copy is needed, because the second build may replace the list behind the reference.
    const RouteElementList previous = a.PreviousItems();
    ASSERT_EQ(previous.size(), 4u);  // on level 0 the whole chain
    const float previousLength = a.PreviousLength();
    const float previousTime = a.PreviousTime();
    EXPECT_GT(previousLength, 0.0f);

    // A new start side at node 2 itself: only the previous items follow.
    Settle(calc_.Table(0), 2, -1, true, 0.0f, true);
    RouteElementList second;
    ASSERT_TRUE(calc_.BuildRoute(second));
    ASSERT_EQ(second.size(), previous.size());
    for (size_t i = 0; i < previous.size(); ++i) EXPECT_EQ(second.elements[i].linkId, previous.elements[i].linkId);
    EXPECT_GT(previousTime, 0.0f);
}

TEST_F(RouteReconstructionTest, DeferredRouteWaitsInTheWorkingListUntilAdopted) {
    SetUpRoute();
    RouteCalculatorTestAccess a(calc_);
    a.Request().kind = RouteCalcRequest::kDeferred;
    // A deferred route is built but not handed out: the caller still sees the empty current list.
    EXPECT_TRUE(calc_.GetRouteItems(0, 0, 3)->empty());
    ASSERT_EQ(a.Working().size(), 4u);
    // Adopting moves the waiting items into the current list, so the working list is empty
    // afterwards.
    const RouteElementList* adopted = calc_.GetRouteItems(0, 0, RouteCalculator::kAdoptMode);
    EXPECT_EQ(adopted->size(), 4u);
    EXPECT_TRUE(a.Working().empty());
    // Releasing the search data keeps the route.
    EXPECT_EQ(calc_.GetRouteItems(0, 0, RouteCalculator::kReleaseMode)->size(), 4u);
    // Both label tables give back their pages on release; the finished items do not depend on
    // them.
    EXPECT_EQ(calc_.Table(0).PagesInUse(), 0u);
    EXPECT_EQ(calc_.StoredTable(0).PagesInUse(), 0u);
    calc_.Reset();
    EXPECT_TRUE(calc_.GetItemList(IRouteCalculation::kRouteItems)->empty());
    EXPECT_EQ(calc_.GetLength(), -1.0f);
}

TEST_F(RouteReconstructionTest, CircularChainEndsWithoutARoute) {
    RouteCalculatorTestAccess a(calc_);
    a.Meeting() = Node(2);
    Settle(calc_.Table(0), 2, 1, true, 30.0f, false);
    // Nodes 1 and 2 now name each other as predecessor and neither is an origin, so following the
    // links would run 2, 1, 2, 1 without end.
    Settle(calc_.Table(0), 1, 2, true, 30.0f, false);
    RouteElementList list;
    // The trace takes the key by a variable of its own, so the meeting node set above is not the
    // object passed in.
    NodeRef key = Node(2);
    EXPECT_EQ(calc_.TracePath(list, key, calc_.Table(0), RouteCalculator::kStartSide, nullptr),
              RouteCalculator::kNoPath);
    // The walk must give up early: the grid has nine nodes, so at most one item beyond that is
    // accepted.
    EXPECT_LE(list.size(), 10u);
}

}  // namespace
