/*
 * Tests of a two-sided, multi-level route search on small road networks that each test plans,
 * writes into a temporary device root and opens through the fixture. A run searches from the
 * destination first, then seeds the start and searches towards the labels that the first pass
 * left. Both sides use the same heap per level. On level 0 the meeting cost is compared with an
 * independent Dijkstra over the plan. Other tests stop after seeding, or set tables, heaps and
 * counters by hand, to check statuses, level changes, turn rules and zone limits one at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/route/SegmentList.h"
#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/search/RouteCalculatorTestAccess.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/ZoneFilesWriter.h"

namespace {

using testsupport::PlanLevel;
using testsupport::PlanLink;
using testsupport::PlannedNetwork;

constexpr int kFound = RouteCalculator::kFound;

// At latitude 50 a column step of 0.01 degrees and a row step of 0.006 degrees both come to
// roughly 0.7 km. Offsets of up to 600 m, as used in the tests, therefore still lie on a grid
// link; a smaller step would push them past its end.
GeoPoint GridPoint(int column, int row) { return GeoPoint{10.05f + 0.01f * column, 50.05f + 0.006f * row}; }

// Level 0: a 4 x 4 grid, node k = row * 4 + column, link ids from 1 in the order below.
// One-way 0 -> 1, 5 - 6 closed, 9 - 10 of class 24, the column 2 - 6 - 10 - 14 of class 3.
PlanLevel GridLevel() {
    // The tests name links by literal ids, so they depend on this walk: node 0 yields 1 (0 - 1)
    // and 2 (0 - 4), node 5 yields 10 (5 - 6) and 11 (5 - 9), node 14 yields 24 (14 - 15). Adding
    // or reordering links here shifts the ids after them.
    PlanLevel level;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) level.nodes.push_back(GridPoint(c, r));
    }
    uint32_t id = 1;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int k = r * 4 + c;
            if (c < 3) {
                // The values are node a, node b, direction, road class and id. Direction 1 runs
                // from a to b, 3 from b to a, 2 both ways and 0 neither way.
                PlanLink link{k, k + 1, 2, 5, id++};
                if (k == 0) link.direction = 1;
                if (k == 5) link.direction = 0;
                if (k == 9) link.roadClass = 24;
                level.links.push_back(link);
            }
            if (r < 3) {
                PlanLink link{k, k + 4, 2, 5, id++};
                if (c == 2) link.roadClass = 3;
                level.links.push_back(link);
            }
        }
    }
    return level;
}

// Holds the plan, the network written from it and one calculator. The helpers compute expected
// values from plan_ and net_ while calc_ reads the opened network, so these members must describe
// the same map; Open sets them together.
class RouteSearchTest : public ::testing::Test {
protected:
    // May be called repeatedly within a test, each time pointing the same calc_ at a new map. The
    // ASSERT leaves only this helper when opening fails, not the test that called it. Traffic is
    // off afterwards, so a test that marks closures has to set considerTraffic itself.
    void Open(const std::vector<PlanLevel>& levels) {
        SfsModuleInit::ResetForTesting();
        plan_ = levels;
        net_ = testsupport::WritePlannedNetwork(root_, L"\\net", levels);
        network_ = OpenRoutingDatabase(net_.descriptionPath, nullptr);
        ASSERT_NE(network_, nullptr);
        calc_.SetMapDatabase(network_);
        calc_.GetParams()->routeType = RouteSearchParams::kFastest;
        request_.considerTraffic = 0;
    }

    // The link with the id as seen from its node a (the reference end).
    const PlanLink& LinkOf(uint32_t id, int level = 0) const {
        for (const PlanLink& l : plan_.at(level).links) {
            if (l.id == id) return l;
        }
        // Ends the test on a mistyped id, since there is no sensible link to hand back by
        // reference.
        throw std::runtime_error("no link");
    }
    // Finds the length noted for the link at its node a on level 0, matching by id because a
    // node's position in the list differs from link to link. Expected costs thus rest on the
    // lengths of the written network, not on distances computed anew from the coordinates.
    int LengthOf(uint32_t id) const {
        const PlanLink& l = LinkOf(id);
        const auto& links = net_.links[0][l.a];
        for (size_t i = 0; i < links.size(); ++i) {
            if (links[i].first == id) return net_.lengths[0][l.a][i];
        }
        return 0;
    }
    // A position on the link, offset metres from its node a.
    LinkPosition On(uint32_t id, float offset) const {
        const PlanLink& l = LinkOf(id);
        const GeoPoint a = plan_[0].nodes[l.a];
        const GeoPoint b = plan_[0].nodes[l.b];
        // The matched point is interpolated by the share of the length: on a link of 700 m, an
        // offset of 175 gives t = 0.25, a quarter of the way from a to b.
        const float t = offset / static_cast<float>(LengthOf(id));
        LinkPosition p;
        p.linkId = static_cast<int32_t>(id);
        p.offset = offset;
        p.reference = a;
        p.matched = GeoPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        return p;
    }
    // The node passed next to a position must be the one its offset counts from, which is node a
    // because On sets the reference there.
    NodeRef NodeOf(const LinkPosition& p) const { return net_.Ref(0, LinkOf(static_cast<uint32_t>(p.linkId)).a); }

    // Seeds both sides on level 0 and runs both searches; the status of the first failing
    // step.
    int SearchLevelZero(const LinkPosition& start, const LinkPosition& destination) {
        // The order matters: level and thresholds are set before anything is seeded, and the
        // destination side runs to its end before the start is seeded, because the start side
        // meets the labels which the destination side has settled. Seeding both first would not
        // work, as they share the level's heap.
        calc_.SetSearchLevel(0);
        calc_.SetThresholds();
        int r = calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_);
        if (r != kFound) return r;
        r = calc_.SearchDestinationSide();
        if (r != kFound) return r;
        r = calc_.SeedStart(NodeOf(start), start, destination, request_);
        if (r != kFound) return r;
        return calc_.SearchStartSide();
    }

    // Uses the calculator's own ExpansionCost for whole links, so Reference checks which route the
    // search picks, not whether this cost formula is right. Partial below, by contrast, restates
    // the formula for the end links.
    float Cost(int roadClass, int length) const {
        return calc_.ExpansionCost(static_cast<uint16_t>(roadClass), length, nullptr, false,
                                   static_cast<uint16_t>(roadClass));
    }
    // Cost of driving part metres, with at least 1 m charged. With lambda 0.5, speed 15 and part
    // 60 it is 60 * (0.5 / 15 + 0.5 / 30) = 3; class 24 gives -3. Because of that sign, costs here
    // are compared and added through IsBetterCost and AddCost, not with plain < and +.
    float Partial(int roadClass, float part) const {
        const float v = calc_.GetParams()->GetLinkSpeed(static_cast<uint16_t>(roadClass), true);
        const float lambda = calc_.GetParams()->GetDistanceWeight();
        const float p = std::max(part, 1.0f);
        const float c = p * ((1.0f - lambda) / v + lambda / 30.0f);
        return roadClass == 24 ? -c : c;
    }
    // Tells whether the link may be driven when entered at a (fromA) or at b. Seen from b,
    // directions 1 and 3 swap: a link with direction 1 is usable from a, but from b it reads as 3
    // and is refused. Class 24 follows another rule: 0 and 2 are usable, while a one-way value is
    // not.
    bool Usable(const PlanLink& l, bool fromA) const {
        const int d = fromA ? l.direction : (l.direction == 1 ? 3 : l.direction == 3 ? 1 : l.direction);
        if (l.roadClass == 24) return d == 0 || d == 2;
        return d == 1 || d == 2;
    }

    // A plain Dijkstra over the level-0 links between the two positions, partial links
    // included; costs are ordered as the search orders them.
    float Reference(const LinkPosition& start, const LinkPosition& destination,
                    const std::set<uint32_t>& without = {}) const {
        // Start and destination must lie on different links, since a direct drive along one shared
        // link is not considered. Ids in without are left out of the adjacency but not out of the
        // two end links. Turn prohibitions are ignored, so tests of them remove a link to get the
        // expected detour.
        const PlanLevel& level = plan_[0];
        struct Edge {
            int to;
            float cost;
        };
        std::vector<std::vector<Edge>> adjacency(level.nodes.size());
        for (const PlanLink& l : level.links) {
            if (without.count(l.id)) continue;
            const float c = Cost(l.roadClass, LengthOf(l.id));
            if (Usable(l, true)) adjacency[l.a].push_back({l.b, c});
            if (Usable(l, false)) adjacency[l.b].push_back({l.a, c});
        }
        using Item = std::pair<float, int>;
        // The priority queue puts the greatest element on top, so the arguments are swapped: x
        // ranks below y when y has the better cost, and top() is the best open label.
        auto worse = [](const Item& x, const Item& y) { return RouteCalculator::IsBetterCost(y.first, x.first); };
        std::priority_queue<Item, std::vector<Item>, decltype(worse)> queue(worse);
        std::vector<float> best(level.nodes.size(), RouteCalculator::kImpassable);
        const PlanLink& s = LinkOf(static_cast<uint32_t>(start.linkId));
        const float sLength = static_cast<float>(LengthOf(s.id));
        // Serves for the start labels as well as for relaxing edges. A node improved twice lies in
        // the queue twice; the older entry is not removed but skipped later through done.
        auto seed = [&](int node, float cost) {
            if (RouteCalculator::IsBetterCost(cost, best[node])) {
                best[node] = cost;
                queue.push({cost, node});
            }
        };
        // Leaving over b covers the rest of the link, leaving over a the part behind the position.
        // On a 700 m link with offset 300 that is 400 m to b and 300 m to a, each only if that
        // direction is usable.
        if (Usable(s, true)) seed(s.b, Partial(s.roadClass, sLength - start.offset));
        if (Usable(s, false)) seed(s.a, Partial(s.roadClass, start.offset));
        std::vector<bool> done(level.nodes.size(), false);
        while (!queue.empty()) {
            const auto [cost, node] = queue.top();
            queue.pop();
            if (done[node]) continue;
            done[node] = true;
            for (const Edge& e : adjacency[node]) seed(e.to, RouteCalculator::AddCost(cost, e.cost));
        }
        const PlanLink& d = LinkOf(static_cast<uint32_t>(destination.linkId));
        const float dLength = static_cast<float>(LengthOf(d.id));
        float total = RouteCalculator::kImpassable;
        auto take = [&](float t) {
            if (RouteCalculator::IsBetterCost(t, total)) total = t;
        };
        // The destination is entered the other way round: arriving at b means driving from b
        // towards a, hence Usable(d, false) and the length minus the offset. Ends that were not
        // reached still hold kImpassable and must not be added to. If neither end qualifies,
        // kImpassable is returned.
        if (Usable(d, false) && best[d.b] != RouteCalculator::kImpassable) {
            take(RouteCalculator::AddCost(best[d.b], Partial(d.roadClass, dLength - destination.offset)));
        }
        if (Usable(d, true) && best[d.a] != RouteCalculator::kImpassable) {
            take(RouteCalculator::AddCost(best[d.a], Partial(d.roadClass, destination.offset)));
        }
        return total;
    }

    // Closes the link by a traffic mark in its direction away from node k of level 0.
    void CloseAwayFrom(uint32_t id, int k) {
        // Static storage keeps the byte valid after this helper returns, as list.value refers to
        // it instead of holding its own array.
        static const uint8_t closed[1] = {0x80};
        SegmentList list;
        SegmentEntry e;
        e.segmentId = static_cast<int32_t>(id);
        // The coordinates and the packed address must both belong to node k, as together they say
        // from which end the marked direction runs.
        e.x = plan_[0].nodes[k].x;
        e.y = plan_[0].nodes[k].y;
        e.levelNodes[0] = SegmentEntry::PackAddress(net_.nodes[0][k]);
        list.entries.push_back(e);
        list.value = closed;
        list.directionType = 1;
        ASSERT_TRUE(network_->MarkSegmentsAlongRoute(list));
    }

    TempDeviceRoot root_;
    std::vector<PlanLevel> plan_;
    PlannedNetwork net_;
    std::shared_ptr<RoutingNetwork> network_;
    RouteCalculator calc_;
    RouteCalcRequest request_;
};

// Answers set by the test for the node properties that the map never sets.
class NodePropertiesDouble : public SearchNodeProperties {
public:
    // The three lookups go by the node's address alone. The test owns the sets and may change them
    // between calls without setting the double again.
    bool IsNoTransfer(const NodeRef& n) const override { return noTransfer.count(n.address) != 0; }
    bool IsRestrictedArea(const NodeRef& n) const override { return restrictedArea.count(n.address) != 0; }
    bool HasApplicableConnector(const NodeRef& n) const override { return connector.count(n.address) != 0; }
    std::set<GraphAddress> noTransfer, restrictedArea, connector;
};

TEST_F(RouteSearchTest, LevelZeroMeetingCostEqualsThePlainDijkstraOptimum) {
    Open({GridLevel()});
    // Link ids: horizontal k - k+1 and vertical k - k+4 interleaved as the grid is walked.
    struct Case {
        uint32_t startLink;
        float startOffset;
        uint32_t destinationLink;
        float destinationOffset;
    };
    const Case cases[] = {
        {1, 100.0f, 24, 300.0f},  // from the one-way corner link across the grid
        {2, 50.0f, 21, 600.0f},
        {11, 200.0f, 4, 10.0f},  // past the closed link
        {17, 300.0f, 8, 500.0f},  // the class-24 link lies between
        {6, 3.0f, 22, 400.0f},
        {13, 600.0f, 3, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startLink << " -> " << c.destinationLink);
        const LinkPosition start = On(c.startLink, c.startOffset);
        const LinkPosition destination = On(c.destinationLink, c.destinationOffset);
        const float expected = Reference(start, destination);
        // Guards the case table: a pair without any route would leave only the no-route marker as
        // the expected value.
        ASSERT_NE(expected, RouteCalculator::kImpassable);
        ASSERT_EQ(SearchLevelZero(start, destination), kFound);
        // The tolerance is relative because the costs are sums of floats added in a different
        // order on the two sides. fabs keeps it positive when a total carries the negative sign of
        // class 24.
        EXPECT_NEAR(calc_.bestMeetingCost, expected, std::fabs(expected) * 1e-5f);
    }
}

TEST_F(RouteSearchTest, ProhibitedTurnAtTheMeetingNodeIsNeverAccepted) {
    // 0 - 1 - 2 in a row, with the detour 0 - 3 - 2 above; at node 1 the turn from its link 0
    // (to node 0) onto its link 1 (to node 2) is prohibited.
    PlanLevel level;
    level.nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0), GridPoint(1, 1), GridPoint(3, 0), GridPoint(-1, 0)};
    // Node 1 sees 0 - 1 as its link 0 and 1 - 2 as its link 1 because of their order in this list.
    // The turn entry below refers to these positions, so the list must not be reordered.
    level.links = {{0, 1, 2, 5, 1}, {1, 2, 2, 5, 2}, {0, 3, 2, 5, 3}, {3, 2, 2, 5, 4}, {2, 4, 2, 5, 5},
                   {5, 0, 2, 5, 6}};
    level.turns[1] = {0x10};
    Open({level});
    const LinkPosition start = On(6, 100.0f);
    const LinkPosition destination = On(5, 100.0f);
    ASSERT_EQ(SearchLevelZero(start, destination), kFound);
    // Without link 2 the one way left is 0 - 3 - 2, so this is the best cost that respects the
    // prohibition.
    const float detour = Reference(start, destination, {2});
    EXPECT_NEAR(calc_.bestMeetingCost, detour, detour * 1e-5f);
    // Makes sure the test can fail: the detour over two diagonal links must cost more than the
    // straight way, otherwise a search that ignored the prohibition would also pass.
    EXPECT_GT(detour, Reference(start, destination));
}

TEST_F(RouteSearchTest, ProhibitedManoeuvreOverTwoLinksIsNeverAccepted) {
    // 5 - 0 - 1 - 2 - 4 with the detour 0 - 3 - 2; the manoeuvre 0 -> 1 -> 2 (entering node 1
    // from node 0, leaving to node 2) is prohibited at node 1 for every vehicle.
    PlanLevel level;
    level.nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0), GridPoint(1, 1), GridPoint(3, 0), GridPoint(-1, 0)};
    level.links = {{0, 1, 2, 5, 1}, {1, 2, 2, 5, 2}, {0, 3, 2, 5, 3}, {3, 2, 2, 5, 4}, {2, 4, 2, 5, 5},
                   {5, 0, 2, 5, 6}};
    // The path lists link positions backwards from node 1: first the exit link 1 to node 2, then
    // the entry link 0 from node 0.
    level.manoeuvres[1] = {testsupport::GraphPathEntry{0, {1, 0}}};
    Open({level});
    const LinkPosition start = On(6, 100.0f);
    const LinkPosition destination = On(5, 100.0f);
    ASSERT_EQ(SearchLevelZero(start, destination), kFound);
    const float detour = Reference(start, destination, {2});
    EXPECT_NEAR(calc_.bestMeetingCost, detour, detour * 1e-5f);
}

// 5 - 0 - 1 - 2 - 4 with the detour 0 - 3 - 2 (link ids 6, 1, 2, 5; detour 3, 4). Prohibited:
// at node 2 the manoeuvre 0 -> 1 -> 2 -> 4 (exit link 1 to node 4, entry link 0 from node 1,
// node 1 entered over its link 0 from node 0). The link 0 - 1 carries the path-restriction
// flag, so the destination side, coming from node 4, does not go on from node 1 to node 0.
PlanLevel ThreeLinkManoeuvreLevel(bool prohibited) {
    PlanLevel level;
    level.nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0), GridPoint(1, 1), GridPoint(3, 0), GridPoint(-1, 0)};
    // Link 2 - 4 stands before 3 - 2 here, unlike in the two levels above. At node 2 the order is
    // thus 1 - 2, 2 - 4, 3 - 2, and position 1 in the manoeuvre means the exit to node 4.
    level.links = {{0, 1, 2, 5, 1}, {1, 2, 2, 5, 2}, {2, 4, 2, 5, 5}, {0, 3, 2, 5, 3}, {3, 2, 2, 5, 4},
                   {5, 0, 2, 5, 6}};
    // Set in both variants. The run without the manoeuvre shows that the flag alone does not
    // divert the search.
    level.links[0].pathRestriction = true;
    if (prohibited) level.manoeuvres[2] = {testsupport::GraphPathEntry{0, {1, 0, 0}}};
    return level;
}

TEST_F(RouteSearchTest, DestinationSideHonoursAManoeuvreOverThreeLinks) {
    for (const bool prohibited : {false, true}) {
        SCOPED_TRACE(prohibited);
        Open({ThreeLinkManoeuvreLevel(prohibited)});
        const LinkPosition start = On(6, 100.0f);
        const LinkPosition destination = On(5, 100.0f);
        calc_.SetSearchLevel(0);
        ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
        ASSERT_EQ(calc_.SearchDestinationSide(), kFound);
        // Node 0's links: 0 to node 1, 1 to node 3, 2 to node 5.
        EXPECT_EQ(calc_.StoredTable(0).GetEntry(0)->Predecessor(), prohibited ? 1 : 0);
    }
}

// Each call breaks one condition while the others hold, so the status can be put down to that
// condition alone. Both ends pass through SeedDestination, which can therefore report faults of
// the start as well as of the destination.
TEST_F(RouteSearchTest, SeedingStatuses) {
    PlanLevel level = GridLevel();
    Open({level});
    NodePropertiesDouble properties;
    // The calculator is given a pointer, so the double has to live as long as calc_ is being
    // seeded or searched.
    calc_.SetNodeProperties(&properties);
    calc_.SetSearchLevel(0);
    const LinkPosition ok = On(2, 50.0f);
    const LinkPosition elsewhere = On(24, 100.0f);
    // A link that is not at the node.
    EXPECT_EQ(calc_.SeedDestination(net_.Ref(0, 15), ok, NodeOf(elsewhere), elsewhere, request_),
              RouteCalculator::kStartLinkMissing);
    EXPECT_EQ(calc_.SeedDestination(NodeOf(ok), ok, net_.Ref(0, 0), elsewhere, request_),
              RouteCalculator::kDestinationLinkMissing);
    EXPECT_EQ(calc_.SeedStart(net_.Ref(0, 15), ok, elsewhere, request_), RouteCalculator::kStartLinkMissing);
    // The closed link refuses cars; its one-way partner in the far direction only.
    const LinkPosition closed = On(10, 100.0f);  // 5 - 6
    EXPECT_EQ(calc_.SeedDestination(NodeOf(closed), closed, NodeOf(elsewhere), elsewhere, request_),
              RouteCalculator::kStartUnusable);
    EXPECT_EQ(calc_.SeedDestination(NodeOf(ok), ok, NodeOf(closed), closed, request_),
              RouteCalculator::kDestinationUnusable);
    // The restricted-start check with a restricted far node.
    RouteCalcRequest checked = request_;
    checked.restrictedStartCheck = 1;
    // Link 2 runs 0 - 4, so node 4 is marked, not the reference node. It stays marked for the last
    // call below, which succeeds because request_ does not ask for the check.
    properties.restrictedArea.insert(net_.nodes[0][LinkOf(2).b]);
    EXPECT_EQ(calc_.SeedDestination(NodeOf(ok), ok, NodeOf(elsewhere), elsewhere, checked),
              RouteCalculator::kStartRestricted);
    EXPECT_EQ(calc_.SeedStart(NodeOf(ok), ok, elsewhere, checked), RouteCalculator::kStartRestricted);
    EXPECT_EQ(calc_.SeedDestination(NodeOf(ok), ok, NodeOf(elsewhere), elsewhere, request_), kFound);
}

// Node 9 touches the class 24 link 9 - 10 and three links of class 5. The latter share one map
// key, so the values of the last one walked are compared. A class that was not met would yield the
// pair (0, 0) and fail.
TEST_F(RouteSearchTest, RefuseLinkByClass) {
    Open({GridLevel()});
    const std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(net_.Ref(0, 9));
    LinkCursor link;
    link.Reset(*node, 0, 2);
    std::map<int, std::pair<int, int>> byClass;
    for (; link.IsValid(); link.Next()) {
        byClass[link.GetClassAndFlags()] = {calc_.RefuseLink(link, true), calc_.RefuseLink(link, false)};
    }
    EXPECT_EQ(byClass[24], std::make_pair(25, 28));
    EXPECT_EQ(byClass[5], std::make_pair(24, 27));
}

// The same two positions give kStartUnusable for a car in SeedingStatuses; here the vehicle type
// alone makes the difference.
TEST_F(RouteSearchTest, WalkingTakesAClosedStartLinkBothWays) {
    Open({GridLevel()});
    calc_.GetParams()->vehicleType = 12;
    calc_.SetSearchLevel(0);
    const LinkPosition closed = On(10, 100.0f);  // 5 - 6, closed for vehicles
    const LinkPosition destination = On(24, 100.0f);
    ASSERT_EQ(calc_.SeedDestination(NodeOf(closed), closed, NodeOf(destination), destination, request_), kFound);
    EXPECT_EQ(calc_.StartLinkEnds().size(), 2u);
    ASSERT_EQ(calc_.SeedStart(NodeOf(closed), closed, destination, request_), kFound);
    // Counts the start's two labels only: those that SeedDestination had put into this heap are
    // gone once the start is seeded.
    EXPECT_EQ(calc_.Heap(0).Count(), 2u);
}

TEST_F(RouteSearchTest, DestinationLabelsCostTheirPartOfTheLink) {
    // A one-way destination link towards its node: only the far node gets a label.
    PlanLevel level = GridLevel();
    level.links[0].direction = 3;  // 0 <- 1
    Open({level});
    calc_.SetSearchLevel(0);
    const LinkPosition start = On(24, 100.0f);
    const int length = LengthOf(1);
    for (const float left : {2.0f, 0.4f}) {
        SCOPED_TRACE(left);
        // The link is driven from node 1 towards node 0, so the part to pay for is the length
        // minus the offset, which is left. For 0.4 m the charge is that of 1 m. Whole numbers
        // subtract exactly and 0.4 is raised to 1, so rounding cannot upset EXPECT_FLOAT_EQ.
        const LinkPosition destination = On(1, static_cast<float>(length) - left);
        ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
        ASSERT_EQ(calc_.Heap(0).Count(), 1u);
        EXPECT_FLOAT_EQ(calc_.Heap(0).Top()->cost, Partial(5, left < 1.0f ? 1.0f : left));
        EXPECT_EQ(calc_.Heap(0).Top()->key, net_.Ref(0, 1));
    }
}

TEST_F(RouteSearchTest, SameLinkAndLinklessStarts) {
    Open({GridLevel()});
    calc_.SetSearchLevel(0);
    // Destination ahead of the start on a two-way link: the first pop is the meeting.
    const LinkPosition start = On(2, 50.0f);
    const LinkPosition ahead = On(2, 400.0f);
    ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(ahead), ahead, request_), kFound);
    ASSERT_EQ(calc_.SeedStart(NodeOf(start), start, ahead, request_), kFound);
    EXPECT_TRUE(calc_.sameLink);
    const LinkPosition other = On(24, 100.0f);
    // Only the start is seeded anew. The flag has to be worked out afresh each time; a value kept
    // from the call before would be wrong for this destination.
    ASSERT_EQ(calc_.SeedStart(NodeOf(start), start, other, request_), kFound);
    EXPECT_FALSE(calc_.sameLink);

    // Without a link the start is its node, at cost 0.
    LinkPosition linkless;
    linkless.matched = linkless.reference = GridPoint(1, 1);
    ASSERT_EQ(calc_.SeedStart(net_.Ref(0, 5), linkless, other, request_), kFound);
    ASSERT_EQ(calc_.Heap(0).Count(), 1u);
    EXPECT_EQ(calc_.Heap(0).Top()->cost, 0.0f);
    EXPECT_EQ(calc_.Heap(0).Top()->key, net_.Ref(0, 5));
    EXPECT_TRUE(calc_.Table(0).GetEntry(5)->IsOrigin());
}

TEST_F(RouteSearchTest, ChooseLevel) {
    std::vector<PlanLevel> levels(4);
    levels[0] = GridLevel();
    // The upper levels need no links, as ChooseLevel is called directly and nothing is searched;
    // they merely have to exist for level 3 to be available.
    for (int k = 1; k < 4; ++k) levels[k].nodes = {GridPoint(0, 0)};
    Open(levels);
    const struct {
        float d;
        bool traffic;
        int kind;
        int expected;
    } cases[] = {
        {4999.0f, false, 0, 0}, {5000.0f, false, 0, 1},   {39999.0f, false, 0, 1}, {40000.0f, false, 0, 2},
        {300000.0f, false, 0, 3}, {300000.0f, true, 0, 2}, {300000.0f, true, 1, 3},
    };
    // The bounds are inclusive: 4999 stays on level 0 while 5000 gives 1, and 39999 gives 1 while
    // 40000 gives 2. With traffic the 300000 case falls from 3 to 2, unless the request is of kind
    // 1.
    for (const auto& c : cases) {
        RouteCalcRequest request;
        request.considerTraffic = c.traffic;
        request.kind = c.kind;
        calc_.SetRequest(request);
        EXPECT_EQ(calc_.ChooseLevel(c.d), c.expected) << c.d << " " << c.traffic << " " << c.kind;
    }
    RouteCalcRequest plain;
    plain.considerTraffic = 0;
    calc_.SetRequest(plain);
    RouteSearchParams& p = *calc_.GetParams();
    // With the defaults 40000 already gives level 2. With this table entry 60000 still gives 1 and
    // 90000 gives 2, so the speed table moves the distance bound.
    p.speedTable[0] = 10;
    EXPECT_EQ(calc_.ChooseLevel(60000.0f), 1);
    EXPECT_EQ(calc_.ChooseLevel(90000.0f), 2);
    // Resets the parameters before each further setting, so that the drop from level 3 to 2 comes
    // from the one that follows. The route type has to be set after this call, not before.
    p.SetDefaults();
    p.routeType = RouteSearchParams::kBlended;
    p.lambda = 0.95f;
    EXPECT_EQ(calc_.ChooseLevel(300000.0f), 2);
    p.SetDefaults();
    p.preference[RouteSearchParams::kTollPreference] = 0.3f;
    EXPECT_EQ(calc_.ChooseLevel(300000.0f), 2);
}

TEST_F(RouteSearchTest, ThresholdProfilesAndTheLevelSwitch) {
    const struct {
        int profile;
        RouteCalculator::LevelThresholds t;
    } profiles[] = {
        {0, {{150, 600, 1200}, {500, 500, 750}}},
        {1, {{120, 600, 1000}, {300, 300, 600}}},
        {2, {{100, 400, 900}, {200, 200, 500}}},
        {7, {{120, 400, 1000}, {300, 300, 600}}},
    };
    for (const auto& c : profiles) {
        const RouteCalculator::LevelThresholds t = RouteCalculator::ThresholdsFor(c.profile);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t.cost[k], c.t.cost[k]) << c.profile << " " << k;
            EXPECT_EQ(t.settled[k], c.t.settled[k]) << c.profile << " " << k;
        }
    }

    std::vector<PlanLevel> levels(3);
    levels[0] = GridLevel();
    levels[1].nodes = {GridPoint(0, 0)};
    levels[2].nodes = {GridPoint(0, 0)};
    Open(levels);
    calc_.SetThresholds();
    // Together with the settled bound of 300 found below, this matches the row of profile 1 in the
    // table above.
    EXPECT_EQ(calc_.Thresholds().cost[1], 600.0f);
    EXPECT_EQ(calc_.Thresholds().cost[2], 0.0f);  // only on maps with four levels
    // Three levels get their budgets, after which the counters are set by hand. No search runs
    // here; ShouldSwitchLevel is asked with chosen values on either side of each bound.
    ASSERT_TRUE(calc_.SetLevelBudgets(3));
    calc_.SetSearchLevel(2);
    calc_.SetSettledCount(301);
    calc_.currentCost = 601.0f;
    // With 301 settled nodes and a cost of 601, just above the bounds of 300 and 600, the switch
    // needs more than 30 transitions: 30 says no, 31 yes.
    for (const int transitions : {30, 31}) {
        calc_.SetTransitionCount(transitions);
        EXPECT_EQ(calc_.ShouldSwitchLevel(false, 1), transitions == 31);
    }
    // The transition count is still 31 from the loop, but below the cost bound that is not enough.
    // With 201 transitions the switch happens in spite of the cost of 599.
    calc_.currentCost = 599.0f;
    EXPECT_FALSE(calc_.ShouldSwitchLevel(false, 1));
    calc_.SetTransitionCount(201);
    EXPECT_TRUE(calc_.ShouldSwitchLevel(false, 1));
    // The settled bound has to be exceeded in either case: at exactly 300 even 201 transitions do
    // not lead to a switch.
    calc_.SetSettledCount(300);
    EXPECT_FALSE(calc_.ShouldSwitchLevel(false, 1));
    // When the search level is itself 0 there is no higher level to change to, so counts that
    // sufficed before have no effect.
    calc_.SetSearchLevel(0);
    calc_.SetSettledCount(301);
    EXPECT_FALSE(calc_.ShouldSwitchLevel(false, 1));
}

TEST_F(RouteSearchTest, TopLevelThatRunsEmptyBeforeTheEntryGives35) {
    // Level 0: 0 - 1 - 2 - 3; nodes 0 and 3 stand on level 1, where they are not linked.
    std::vector<PlanLevel> levels(2);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0), GridPoint(3, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}, {1, 2, 2, 5, 2}, {2, 3, 2, 5, 3}};
    // Each pair gives a node of this level and its counterpart one level up: node 3 here is node 1
    // of level 1.
    levels[0].upper = {{0, 0}, {3, 1}};
    levels[1].nodes = {GridPoint(0, 0), GridPoint(3, 0), GridPoint(0, 1), GridPoint(3, 1)};
    // Two separate pieces: from the destination's counterpart 0 the upper level leads to node 2
    // only, so the entry node 1 cannot be reached there.
    levels[1].links = {{0, 2, 2, 5, 1001}, {1, 3, 2, 5, 1002}};
    Open(levels);
    calc_.SetSearchLevel(1);
    calc_.SetThresholds();
    const LinkPosition start = On(3, 100.0f);
    const LinkPosition destination = On(1, 100.0f);
    ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
    // The start lies on link 3 (2 - 3). Its reference node 2 has no counterpart, so the entry
    // comes from the far end, node 3, which is node 1 of level 1.
    EXPECT_EQ(calc_.TopLevelEntry(), net_.Ref(1, 1));
    // A level-0 budget of one page makes the first level change leave level 0.
    ASSERT_TRUE(calc_.Table(0).Init(0, 4));
    EXPECT_EQ(calc_.SearchDestinationSide(), RouteCalculator::kHeapFull);
}

TEST_F(RouteSearchTest, NoTransferAndConnectorNodesStayOnTheirLevel) {
    std::vector<PlanLevel> levels(2);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}};
    levels[0].upper = {{0, 0}, {1, 1}};
    levels[1].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[1].links = {{0, 1, 2, 5, 1001}};
    Open(levels);
    NodePropertiesDouble properties;
    calc_.SetNodeProperties(&properties);
    calc_.SetSearchLevel(1);
    ASSERT_TRUE(calc_.SetLevelBudgets(2));
    struct Case {
        const char* name;
        bool noTransfer;
        bool connector;
        size_t upperLabels;
    };
    for (const Case& c : {Case{"plain", false, false, 1}, Case{"no transfer", true, false, 0},
                          Case{"connector", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        properties.noTransfer.clear();
        properties.connector.clear();
        if (c.noTransfer) properties.noTransfer.insert(net_.nodes[0][0]);
        if (c.connector) properties.connector.insert(net_.nodes[0][0]);
        // Gives each case empty heaps. Otherwise the label that the plain case moved to level 1
        // would still be counted in the next two.
        ASSERT_TRUE(calc_.SetLevelBudgets(2));
        ASSERT_TRUE(calc_.PushNewItem(0, net_.Ref(0, 0), 0, 5.0f, 0, calc_.Table(0).GetEntry(0)));
        // The status is the same whether or not a label moves up, so the count in the upper heap
        // is what tells the cases apart.
        EXPECT_EQ(calc_.TryLevelUp(false, 0, 1), RouteCalculator::kNodeDone);
        EXPECT_EQ(calc_.Heap(1).Count(), c.upperLabels);
        if (c.upperLabels) {
            // The change of level costs nothing: the lower label's cost of 5 arrives unchanged.
            EXPECT_EQ(calc_.Heap(1).Top()->cost, 5.0f);
            EXPECT_TRUE(calc_.Table(1).GetEntry(0)->IsOrigin());
        }
    }
}

// A predecessor is a link position within one node's list and means nothing on another level. It
// has to be translated into the position of the matching link at the upper node.
TEST_F(RouteSearchTest, UpperPredecessorFollowsTheLowerLinkAndReportsExhaustion) {
    std::vector<PlanLevel> levels(2);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}, {1, 2, 2, 3, 2}};
    levels[0].upper = {{1, 1}};
    levels[1].nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0)};
    levels[1].links = {{1, 0, 2, 5, 1}, {1, 2, 2, 3, 2}};  // at node 1: link 0 to node 0, link 1 to node 2
    Open(levels);
    calc_.SetSearchLevel(1);
    ASSERT_TRUE(calc_.SetLevelBudgets(2));
    // Lower node 1 reached over its link 1 (from node 2): the upper link 1 continues it.
    calc_.Table(0).GetEntry(1)->SetPredecessor(1);
    RouteCalculator::UpperPredecessor up = calc_.UpperPredecessorIndex(net_.Ref(0, 1), net_.Ref(1, 1));
    EXPECT_FALSE(up.exhausted);
    EXPECT_EQ(up.index, 1);
    // A label without a predecessor has no link to translate, so the marker is passed on as it is.
    calc_.Table(0).GetEntry(1)->SetPredecessor(LabelEntry::kNoPredecessor);
    EXPECT_EQ(calc_.UpperPredecessorIndex(net_.Ref(0, 1), net_.Ref(1, 1)).index, LabelEntry::kNoPredecessor);
    // With no page left for the lower node the answer is exhaustion, never an index.
    ASSERT_TRUE(calc_.Table(0).Init(0, 0));
    up = calc_.UpperPredecessorIndex(net_.Ref(0, 1), net_.Ref(1, 1));
    EXPECT_TRUE(up.exhausted);
}

TEST_F(RouteSearchTest, ExhaustedTableEndsTheSearchWith10) {
    Open({GridLevel()});
    calc_.SetSearchLevel(0);
    const LinkPosition start = On(2, 50.0f);
    const LinkPosition destination = On(24, 100.0f);
    ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
    // The table is emptied after seeding, so the status comes from the search itself and not from
    // SeedDestination.
    ASSERT_TRUE(calc_.Table(0).Init(0, 0));  // every entry is the exhausted one
    EXPECT_EQ(calc_.SearchDestinationSide(), RouteCalculator::kOverBudget);
}

TEST_F(RouteSearchTest, OneWayStartLinkClosedByTrafficGives17) {
    Open({GridLevel()});  // link 1 runs one way from node 0 to node 1
    const uint8_t closed[1] = {0x80};
    SegmentList list;
    SegmentEntry e;
    e.segmentId = 1;
    e.x = GridPoint(0, 0).x;
    e.y = GridPoint(0, 0).y;
    e.levelNodes[0] = SegmentEntry::PackAddress(net_.nodes[0][0]);
    list.entries.push_back(e);
    list.value = closed;
    // Marks the direction away from node 0, the only one in which link 1 may be driven. No
    // direction is left for leaving the start.
    list.directionType = 1;
    ASSERT_TRUE(network_->MarkSegmentsAlongRoute(list));
    request_.considerTraffic = 1;
    calc_.SetSearchLevel(0);
    const LinkPosition start = On(1, 100.0f);
    const LinkPosition destination = On(24, 100.0f);
    EXPECT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_),
              RouteCalculator::kStartClosed);
    EXPECT_EQ(calc_.SeedStart(NodeOf(start), start, destination, request_), RouteCalculator::kStartClosed);
    // The mark remains in the network; what changes is that the request no longer looks at
    // traffic, and the same positions then give a route.
    request_.considerTraffic = 0;
    EXPECT_EQ(SearchLevelZero(start, destination), kFound);
}

TEST_F(RouteSearchTest, TwoWayEndLinksClosedOneWaySeedTheOpenDirection) {
    Open({GridLevel()});
    // Start on 0 - 4 and destination on 14 - 15, both two-way, each closed away from its
    // reference end by traffic.
    const LinkPosition start = On(2, 100.0f);
    const LinkPosition destination = On(24, 100.0f);
    CloseAwayFrom(2, 0);
    CloseAwayFrom(24, 14);
    request_.considerTraffic = 1;
    calc_.SetSearchLevel(0);
    ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
    // Only the open ends: the start node for the start, the destination node for the destination.
    ASSERT_EQ(calc_.StartLinkEnds().size(), 1u);
    EXPECT_EQ(calc_.StartLinkEnds()[0].node, NodeOf(start));
    ASSERT_EQ(calc_.Heap(0).Count(), 1u);
    EXPECT_EQ(calc_.Heap(0).Top()->key, NodeOf(destination));
    EXPECT_EQ(SearchLevelZero(start, destination), kFound);

    // A separate calculator, so that the complete Calculate run does not build on the level,
    // labels and thresholds left in calc_ by the steps above.
    RouteCalculator calc;
    calc.SetMapDatabase(network_);
    calc.GetParams()->routeType = RouteSearchParams::kFastest;
    ASSERT_EQ(calc.Calculate(start, destination, request_), kFound);
    const RouteElementList* route = calc.GetRouteItems(0, 0, 0);
    ASSERT_GE(route->size(), 2u);
    EXPECT_EQ(route->elements.front().linkId, start.linkId);
    EXPECT_EQ(route->elements.front().length, 100);  // driven towards node 0
    EXPECT_EQ(route->elements.back().linkId, destination.linkId);
    EXPECT_EQ(route->elements.back().length, 100);  // entered from node 14
}

TEST_F(RouteSearchTest, ManoeuvreReachingOverTheMeetingNodeIsNeverAccepted) {
    // The start side reaches node 1 from node 0 and the destination side left it towards
    // node 2: the two meet at node 1 with the manoeuvre at node 2 split between them.
    Open({ThreeLinkManoeuvreLevel(true)});
    const LinkPosition start = On(6, 100.0f);
    const LinkPosition destination = On(5, 100.0f);
    ASSERT_EQ(SearchLevelZero(start, destination), kFound);
    const float detour = Reference(start, destination, {2});
    EXPECT_NEAR(calc_.bestMeetingCost, detour, detour * 1e-5f);
    // Node 1 has labels from both sides, and their sum would be lower than the detour. Checking
    // the node as well as the cost shows that this meeting was turned down.
    EXPECT_NE(calc_.MeetingNode(), net_.Ref(0, 1));
}

TEST_F(RouteSearchTest, TopLevelEntryOfAnEndFollowsItsNodeUpwards) {
    // Node 0 of level 0 stands for node 1 of level 3 (over node 0 of levels 1 and 2); level 3's
    // node 0 lies nearer to it but is another place. The query for either end takes the first
    // link of the counterpart as hint and finds the counterpart.
    std::vector<PlanLevel> levels(4);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}};
    for (int k = 1; k < 3; ++k) {
        levels[k].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
        levels[k].links = {{0, 1, 2, 5, static_cast<uint32_t>(1000 * k + 1)}};
    }
    levels[0].upper = {{0, 0}};
    levels[1].upper = {{0, 0}};
    levels[2].upper = {{0, 1}};
    // Node 0 lies one row from the queried place (0, 0) and node 1 three columns away. A search by
    // distance alone would answer node 0, so finding node 1 proves that the chain of counterparts
    // was followed.
    levels[3].nodes = {GridPoint(0, 1), GridPoint(3, 0), GridPoint(4, 0)};
    levels[3].links = {{1, 2, 2, 5, 3001}, {0, 2, 2, 5, 3002}};
    Open(levels);
    calc_.SetSearchLevel(3);
    NearestNodeQuery query;
    ASSERT_TRUE(RouteCalculatorTestAccess(calc_).TopLevelEntryOf(net_.Ref(0, 0), net_.Ref(0, 1), 1, query));
    EXPECT_EQ(query.address, net_.nodes[3][1]);
    // Without a counterpart at either end: the nearest node of the level.
    ASSERT_TRUE(RouteCalculatorTestAccess(calc_).TopLevelEntryOf(net_.Ref(0, 1), net_.Ref(0, 1), 1, query));
    // From (1, 0) the level's node 0 is one column and one row away, about 1 km; node 1 is two
    // columns away, about 1.4 km.
    EXPECT_EQ(query.address, net_.nodes[3][0]);
}

TEST_F(RouteSearchTest, FullUpperHeapDropsTheTransferredLabelAndGoesOn) {
    std::vector<PlanLevel> levels(2);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}};
    levels[0].upper = {{0, 0}};
    levels[1].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[1].links = {{0, 1, 2, 5, 1001}};
    Open(levels);
    calc_.SetSearchLevel(1);
    ASSERT_TRUE(calc_.SetLevelBudgets(2));
    // The heap accepts the same node repeatedly, so one node is enough to fill it. The high cost
    // keeps these labels behind the ones of interest.
    while (calc_.Heap(1).Count() < LabelHeap::kCapacity) {
        ASSERT_TRUE(calc_.PushNewItem(1, net_.Ref(1, 1), 1, 1e6f, 0, nullptr));
    }
    ASSERT_TRUE(calc_.PushNewItem(0, net_.Ref(0, 0), 0, 5.0f, 0, calc_.Table(0).GetEntry(0)));
    EXPECT_EQ(calc_.TryLevelUp(false, 0, 1), RouteCalculator::kHeapFull);
    ASSERT_TRUE(calc_.PushNewItem(0, net_.Ref(0, 0), 0, 5.0f, 0, calc_.Table(0).GetEntry(0)));
    ASSERT_TRUE(calc_.PushNewItem(0, net_.Ref(0, 1), 1, 6.0f, 0, calc_.Table(0).GetEntry(1)));
    // The transfer at node 0 is dropped; node 1 (no upper node) is still settled and the
    // loop runs on until level 0 is empty.
    EXPECT_EQ(calc_.SearchLevels(false, 0, 1, false), RouteCalculator::kHeapEmpty);
    EXPECT_TRUE(calc_.Table(0).GetEntry(1)->IsSettled(false));
    EXPECT_EQ(calc_.Heap(1).Count(), LabelHeap::kCapacity);
}

TEST_F(RouteSearchTest, BrokenGraphsGiveStatuses) {
    struct Case {
        const char* name;
        bool brokenLink;
        uint32_t firstNumber;
        int expected;
    };
    const Case cases[] = {
        {"link to no record", true, 0, kFound},
        {"node numbers past the level", false, 5000, RouteCalculator::kOverBudget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanLevel level = GridLevel();
        if (c.brokenLink) {
            // Link 4 (1 - 5) is one of several ways through the grid, so skipping it still leaves
            // a route to the destination.
            level.links[3].brokenPage = 0;  // 1 - 5 points into nothing
            level.links[3].brokenOffset = 1000;
        }
        // With 5000 the sixteen nodes carry numbers from 5000 up, far beyond the 16 crossings
        // stated below. Table entries are looked up by node number, so the search ends with
        // kOverBudget.
        level.firstNodeNumber = c.firstNumber;
        level.crossings = 16;
        Open({level});
        EXPECT_EQ(SearchLevelZero(On(2, 50.0f), On(24, 100.0f)), c.expected);
    }
}

TEST_F(RouteSearchTest, ListenerCancelsAndProgressShareFollowsTheDistance) {
    Open({GridLevel()});
    // Answers yes from the first question on, so kCancelled shows that the search asks the
    // listener before it is finished.
    struct Cancelling : RouteProgressListener {
        bool IsCancelled() override { return true; }
        void ReportProgress(int) override {}
    } listener;
    calc_.SetSearchLevel(0);
    const LinkPosition start = On(1, 100.0f);  // node 0
    const LinkPosition destination = On(24, 100.0f);  // node 14, about 2.5 km away
    ASSERT_EQ(calc_.SeedDestination(NodeOf(start), start, NodeOf(destination), destination, request_), kFound);
    // The share is read before the listener is set and before any node is expanded, so it rests on
    // the distance between the two ends alone.
    EXPECT_EQ(calc_.ProgressShare(), 98.0f);  // 100 - trunc(sqrt(2.5) + 0.5)
    calc_.SetProgressListener(&listener);
    EXPECT_EQ(calc_.SearchDestinationSide(), RouteCalculator::kCancelled);
}

TEST_F(RouteSearchTest, TopLevelMeetingTakesTheCheapestSumOverNodesTheOtherSideSettled) {
    std::vector<PlanLevel> levels(2);
    levels[0].nodes = {GridPoint(0, 0), GridPoint(1, 0)};
    levels[0].links = {{0, 1, 2, 5, 1}};
    levels[1].nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0), GridPoint(3, 0)};
    levels[1].links = {{0, 1, 2, 5, 1001}, {1, 2, 2, 5, 1002}, {2, 3, 2, 5, 1003}};
    Open(levels);
    calc_.SetSearchLevel(1);
    ASSERT_TRUE(calc_.SetLevelBudgets(2));
    // Destination-side costs: node 0 20, node 1 5, node 2 1; node 3 unsettled.
    const float settledCost[3] = {20.0f, 5.0f, 1.0f};
    for (uint32_t n = 0; n < 3; ++n) {
        LabelEntry* e = calc_.Table(1).GetEntry(n);
        // The flag names the side: false is the destination side, true the start side. The entries
        // are filled by hand as if the destination side had already run on level 1.
        e->MarkSettled(false);
        e->SetCost(settledCost[n]);
    }
    // Start-side labels: node 0 at 1 (sum 21), node 1 at 10 (15), node 2 at 30 (31), node 3 at 0.
    const float labelCost[4] = {1.0f, 10.0f, 30.0f, 0.0f};
    for (uint32_t n = 0; n < 4; ++n) ASSERT_TRUE(calc_.PushNewItem(1, net_.Ref(1, n), n, labelCost[n], 0, nullptr));
    // Node 3 has the cheapest label, but the other side has not settled it, so it cannot be a
    // meeting. Node 1 wins with 10 + 5 although node 0 has the lower label, so the selection must
    // not stop at the first match.
    EXPECT_TRUE(calc_.SelectTopLevelMeeting(true, 1));
    EXPECT_EQ(calc_.MeetingNode(), net_.Ref(1, 1));
    EXPECT_EQ(calc_.bestMeetingCost, 15.0f);
    // The selection uses up the heap while comparing. No label remains for a search to go on with,
    // and the next check starts from an empty heap.
    EXPECT_TRUE(calc_.Heap(1).IsEmpty());
    // Nothing settled by the other side: no meeting.
    ASSERT_TRUE(calc_.PushNewItem(1, net_.Ref(1, 3), 3, 2.0f, 0, nullptr));
    EXPECT_FALSE(calc_.SelectTopLevelMeeting(true, 1));
}

TEST_F(RouteSearchTest, LevelTwoStaysInsideTheSelectedZones) {
    // Levels 0 to 2 alike: node 0 alone on page 0, nodes 1 and 2 on page 1, linked 0 - 1 - 2.
    // Zone 0 holds tile 1 only; a route from zone 0 to zone 1 may use zone 0 alone.
    PlanLevel level;
    level.nodes = {GridPoint(0, 0), GridPoint(1, 0), GridPoint(2, 0)};
    level.links = {{0, 1, 2, 5, 1}, {1, 2, 2, 5, 2}};
    level.newPages = {1};
    Open({level, level, level});
    std::vector<testsupport::ZoneRectDef> rects(2);
    rects[0] = testsupport::ZoneRectDef{{0, 0, 1, 1}, {0, 0, 1, 1}};
    rects[1] = testsupport::ZoneRectDef{{1, 0, 2, 1}, {1, 0, 2, 1}};
    // The zone files have to be in place before LoadZones reads them, next to the map that Open
    // wrote.
    root_.WriteFile(L"\\net\\zonedef.zdf", testsupport::ZoneDefText(rects, {{0, 1, "0"}}));
    root_.WriteFile(L"\\net\\2.ars", testsupport::ArsFileWriter(1, 2).Cost(0, 1, 1).Tile(0, 1).Tile(1, 5).Bytes());
    SfsModuleInit sfs;
    ASSERT_TRUE(calc_.LoadZones(L"\\net\\map.rtg"));
    // The points (0.5, 0.5) and (1.5, 0.5) lie inside the first and the second rectangle, so they
    // stand for a route from zone 0 to zone 1.
    calc_.GetZones().SelectZones(0.5f, 0.5f, 1.5f, 0.5f);
    // The expected counts depend on the two nodes lying on different pages, because the page
    // decides the tile and so the zone. If the writer laid them out differently, the test would
    // check nothing.
    ASSERT_EQ(net_.nodes[2][0].page, 0);
    ASSERT_EQ(net_.nodes[2][1].page, 1);
    calc_.SetSearchLevel(2);
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        ASSERT_TRUE(calc_.SetLevelBudgets(3));
        for (const int node : {0, 1}) {
            // Sets by hand what taking a label off the heap would leave behind, so that ExpandNode
            // can be run for one chosen node. Node 0 is marked settled before node 1 is expanded,
            // which keeps node 1 from opening it again.
            calc_.currentNode = net_.Ref(l, node);
            calc_.currentNodeIndex = static_cast<uint32_t>(node);
            calc_.currentCost = 0.0f;
            calc_.currentEntry = calc_.OwnEntry(l, static_cast<uint32_t>(node));
            calc_.currentEntry->MarkSettled(true);
            calc_.SetCurrentNode(calc_.currentNode, calc_.currentEntry);
            EXPECT_EQ(RouteSearchStep::ExpandNode(calc_, true, l, false), RouteCalculator::kNodeDone);
        }
        // Node 0 lies on tile 0, outside the zones: on level 2 it opens nothing.
        EXPECT_EQ(calc_.Heap(l).Count(), l == 2 ? 1u : 2u);
    }
    // calc_ belongs to the fixture and outlives sfs, which is destroyed at the end of this body.
    // The zones are therefore closed here, while the module is still initialised.
    calc_.GetZones().Close();
}

}  // namespace
