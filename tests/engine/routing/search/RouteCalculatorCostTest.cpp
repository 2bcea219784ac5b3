/*
 * Checks how the route search turns links into costs, from plain arithmetic up to cursors on a
 * real network. A cost carries two facts: its magnitude is the effort and a negative sign marks a
 * path over avoided links, so adding and comparing follow rules of their own. The middle tests fix
 * the speed and cost per vehicle type, road class and traffic reading, mostly in tables worked out
 * by hand. The last ones read the same values from a three-level network and follow recorded
 * predecessors back to the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/search/ThreeLevelNetworkTest.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr float kImpassable = RouteCalculator::kImpassable;

TEST(RouteCalculatorCostTest, AddAndCompareSignedCosts) {
    // Magnitudes add up, and one avoided part makes the whole sum avoided: 5 and -3 give -8, not
    // 2. Plain addition would let an avoided link make a path cheaper.
    EXPECT_FLOAT_EQ(RouteCalculator::AddCost(-5.0f, 3.0f), -8.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::AddCost(5.0f, -3.0f), -8.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::AddCost(5.0f, 3.0f), 8.0f);
    const struct {
        float a, b;
        bool better;
    } cases[] = {
        {0.0f, -5.0f, true},   {1e30f, -5.0f, true}, {-5.0f, 0.0f, false}, {-5.0f, -6.0f, true},
        {-6.0f, -5.0f, false}, {2.0f, 3.0f, true},   {3.0f, 2.0f, false},  {4.0f, 4.0f, false},
        {-4.0f, -4.0f, false}, {-5.0f, kImpassable, true},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteCalculator::IsBetterCost(c.a, c.b), c.better) << c.a << " " << c.b;
}

TEST(RouteCalculatorCostTest, CostFormula) {
    RouteCalculator calc;
    RouteSearchParams& p = *calc.GetParams();
    p.routeType = RouteSearchParams::kFastest;  // lambda 0
    // 1000 / 50 = 20, plus 0.2 for a plain link. The 0x20 bit in the next call takes that addition
    // away.
    EXPECT_FLOAT_EQ(calc.ComputeCost(2, 1000.0f, 50.0f), 20.2f);
    EXPECT_FLOAT_EQ(calc.ComputeCost(2 | 0x20, 1000.0f, 50.0f), 20.0f);
    p.routeType = RouteSearchParams::kShortest;  // lambda 1: L / 30, no plain-link addition
    EXPECT_FLOAT_EQ(calc.ComputeCost(2, 300.0f, 50.0f), 10.0f);
    p.routeType = RouteSearchParams::kBlended;
    p.lambda = 0.5f;
    // Half of each term: 300 * 0.5 / 50 = 3 and 300 * 0.5 / 30 = 5. The plain-link addition
    // shrinks with lambda too, from 0.2 to 0.1, so the sum is 8.1.
    EXPECT_FLOAT_EQ(calc.ComputeCostAfterLink(2, 300.0f, 50.0f), 300.0f * (0.5f / 50.0f + 0.5f / 30.0f) + 0.1f);
    // Avoided classes come out negative.
    p.routeType = RouteSearchParams::kFastest;
    EXPECT_FLOAT_EQ(calc.ComputeCost(24, 1000.0f, 50.0f), -20.0f);
    EXPECT_GT(calc.ComputeCost(0, 1000.0f, 50.0f), 0.0f);
    // Class 0 becomes avoided by this switch alone: the amount stays 20.2 and just the sign turns.
    p.avoidClassZero = 1;
    EXPECT_FLOAT_EQ(calc.ComputeCost(0, 1000.0f, 50.0f), -20.2f);
}

TEST(RouteCalculatorCostTest, VehicleTypesAndAvoidedLinks) {
    RouteCalculator calc;
    RouteSearchParams& p = *calc.GetParams();
    const struct {
        int vehicle;
        bool car;
        int effective;
    } types[] = {{1, true, 2}, {2, false, 2}, {3, false, 3}, {4, true, 2}, {9, false, 9}, {11, true, 2}, {12, false, 12}};
    for (const auto& t : types) {
        p.vehicleType = t.vehicle;
        EXPECT_EQ(calc.IsCarType(), t.car) << t.vehicle;
        EXPECT_EQ(calc.EffectiveVehicleType(), t.effective) << t.vehicle;
    }
    EXPECT_TRUE(calc.IsAvoidedLink(5, 12));
    EXPECT_FALSE(calc.IsAvoidedLink(0, 9));
    EXPECT_TRUE(calc.IsAvoidedLink(26, 2));
    EXPECT_FALSE(calc.IsAvoidedLink(28, 2));
}

TEST(RouteCalculatorCostTest, ExpansionCostOfLinkReadings) {
    RouteCalculator calc;
    RouteSearchParams& p = *calc.GetParams();
    p.routeType = RouteSearchParams::kFastest;
    // Readings named after their effect: closed blocks the link, half scales the speed and sixty
    // caps it at 60 km/h.
    const uint8_t closed = 0x80;
    const uint8_t half = 0x19;
    const uint8_t sixty = 0x9E;
    const uint8_t percentZero = 0x00;
    // For vehicle 1 the cost is length / speed plus 0.2: half turns 95 into 47.5 km/h, so 950 m
    // cost 20.2, and crawl drops the speed to 1, so 100 m cost 100.2. Class 24 costs 10 / 0.5 = 20
    // with a negative sign. Vehicle 12 pays the plain length, vehicle 9 pays it twice on class 4
    // and three times on class 5, and class 0 is closed to both.
    const struct {
        int vehicle;
        uint16_t attributes;
        int length;
        const uint8_t* traffic;
        bool crawl;
        float cost;
    } cases[] = {
        // Class 2 runs at 95 km/h by default.
        {1, 2, 1000, nullptr, false, 1000.0f / 95.0f + 0.2f},
        {1, 2, 1000, &closed, false, kImpassable},
        {1, 2, 1000, &percentZero, false, kImpassable},
        {1, 2, 950, &half, false, 950.0f / 47.5f + 0.2f},
        {1, 2, 600, &sixty, false, 600.0f / 60.0f + 0.2f},
        {1, 2, 100, nullptr, true, 100.0f + 0.2f},
        // Class 24 crawls at 0.5 km/h, avoided.
        {1, 24, 10, nullptr, false, -20.0f},
        {12, 24, 150, nullptr, false, 150.0f},
        {12, 5, 150, nullptr, false, 150.0f},
        {12, 0, 150, nullptr, false, kImpassable},
        {9, 4, 150, nullptr, false, 300.0f},
        {9, 5, 150, nullptr, false, 450.0f},
        {9, 0, 150, nullptr, false, kImpassable},
    };
    for (const auto& c : cases) {
        p.vehicleType = c.vehicle;
        EXPECT_FLOAT_EQ(calc.ExpansionCost(c.attributes, c.length, c.traffic, c.crawl, c.attributes), c.cost)
            << c.vehicle << " " << c.attributes << " " << c.length;
    }
    // A forbidding priority makes the speed 0: impassable, but class 24 keeps crawling.
    p.vehicleType = 1;
    p.priorityIndex[2] = RouteSearchParams::kForbid;
    p.priorityIndex[8] = RouteSearchParams::kForbid;
    EXPECT_EQ(calc.ExpansionCost(2, 100, nullptr, false, 2), kImpassable);
    EXPECT_FLOAT_EQ(calc.ExpansionCost(24, 10, nullptr, false, 24), -20.0f);
}

TEST(RouteCalculatorSeedTest, TrafficCapsOrScalesPartialLinks) {
    const uint8_t sixty = 0x9E;
    const uint8_t half = 0x19;
    const uint8_t closed = 0x80;
    // A cap lowers a faster speed and leaves a slower one alone, so 100 becomes 60 but 40 stays
    // 40. A percentage always scales, 80 to 40. Closed gives speed 0 here, not an impassable cost,
    // and no reading changes nothing.
    EXPECT_FLOAT_EQ(RouteCalculator::ApplySeedTraffic(100.0f, &sixty), 60.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::ApplySeedTraffic(40.0f, &sixty), 40.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::ApplySeedTraffic(80.0f, &half), 40.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::ApplySeedTraffic(80.0f, &closed), 0.0f);
    EXPECT_FLOAT_EQ(RouteCalculator::ApplySeedTraffic(80.0f, nullptr), 80.0f);
}

using RouteCalculatorNetworkTest = ThreeLevelNetworkTest;

TEST_F(RouteCalculatorNetworkTest, LinkCostAndSeedSpeedFromCursor) {
    std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(0));
    ASSERT_TRUE(node && node->IsValid());
    LinkCursor link;
    link.Reset(*node, 0, calc_.AccessMode());
    ASSERT_TRUE(link.IsValid());
    // The expected values below hold for class 5, which runs at 65 km/h by default, so a changed
    // network fails here first.
    ASSERT_EQ(link.GetClassAndFlags(), 5);
    const float length = static_cast<float>(link.GetLength());
    EXPECT_FLOAT_EQ(calc_.GetLinkCost(link, true), length / 65.0f + 0.2f);
    EXPECT_FLOAT_EQ(calc_.GetSeedSpeed(link, true, true), 65.0f);
    EXPECT_FALSE(calc_.IsClosedByTraffic(link, 1));
    // The network has no traffic reading for this link, which also means that it is not closed.
    EXPECT_EQ(calc_.GetTrafficByte(link, 1), nullptr);
    EXPECT_FALSE(calc_.IsAccessModeDifferent(*node, static_cast<int32_t>(link.GetLinkId())));
    calc_.GetParams()->vehicleType = 12;
    // Vehicle type 12 pays the plain length, with neither speed nor plain-link addition.
    EXPECT_FLOAT_EQ(calc_.GetLinkCost(link, false), length);
}

TEST_F(RouteCalculatorNetworkTest, StartRemainderCostTakesThePartTowardsTheNode) {
    std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(0));
    LinkCursor link;
    link.Reset(*node, 0, calc_.AccessMode());
    const NodeRef far = link.GetTargetRef();
    const int reverse = link.GetReverseIndex();
    const float length = static_cast<float>(link.GetLength());
    EXPECT_FLOAT_EQ(calc_.GetStartRemainderCost(Node(0), 0), 0.0f);  // no start link yet

    // A start a quarter of the way from node 0, its offset measured from node 0.
    const GeoPoint a = node->GetPosition();
    const GeoPoint b = NodeCursor(network_.get(), far).GetPosition();
    LinkPosition start;
    start.matched = GeoPoint{a.x + (b.x - a.x) * 0.25f, a.y + (b.y - a.y) * 0.25f};
    // The reference point tells from which end of the link the offset is measured; here that is
    // node 0.
    start.reference = a;
    start.linkId = static_cast<int32_t>(link.GetLinkId());
    start.offset = length * 0.25f;
    calc_.SetStartLink(start, length, 5);
    // Only the part between the start and the node is charged. On a link of 1000 m that would be
    // 250 / 65 towards node 0 and 750 / 65 towards the far end. The reverse index names the same
    // link as seen from there.
    EXPECT_FLOAT_EQ(calc_.GetStartRemainderCost(Node(0), 0), start.offset / 65.0f);
    EXPECT_FLOAT_EQ(calc_.GetStartRemainderCost(far, reverse), (length - start.offset) / 65.0f);
}

TEST_F(RouteCalculatorNetworkTest, BlendedCostTakesThePredecessorWordBackward) {
    RouteSearchParams& p = *calc_.GetParams();
    p.routeType = RouteSearchParams::kBlended;
    // With lambda 0 the blended formula gives the same value as the fastest one, so the expected
    // cost stays length / 65 + 0.2.
    p.lambda = 0.0f;
    std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(0));
    LinkCursor link;
    link.Reset(*node, 0, calc_.AccessMode());
    const float length = static_cast<float>(link.GetLength());
    // Reached over link 1 (class 5 too): the same word, the same cost; the plain-link
    // addition applies to both.
    LabelEntry entry;
    entry.SetPredecessor(1);
    calc_.SetCurrentNode(Node(0), &entry);
    EXPECT_FLOAT_EQ(calc_.GetLinkCost(link, false), length / 65.0f + 0.2f);
    // A predecessor index the node does not have: word 0 (plain class 0) is costed instead.
    entry.SetPredecessor(9);
    EXPECT_FLOAT_EQ(calc_.GetLinkCost(link, false), length / 65.0f + 0.2f);
}

}  // namespace

namespace {

// Adds nothing to the network fixture, but gives these tests a suite name of their own.
class RouteCalculatorLabelTest : public RouteCalculatorNetworkTest {};

TEST_F(RouteCalculatorLabelTest, BudgetsFromTheMapAndPredecessorWalk) {
    ASSERT_TRUE(calc_.SetLevelBudgets(3));
    // The two lower levels get their fixed budgets although the map has just nine and four nodes
    // there; the top level alone goes by its node count.
    EXPECT_EQ(calc_.GetLevelBudget(0), 384);
    EXPECT_EQ(calc_.GetLevelBudget(1), 512);
    EXPECT_EQ(calc_.GetLevelBudget(2), 0);  // 2 nodes / 64
    EXPECT_EQ(calc_.Table(0).EntryCount(), 9u);
    EXPECT_EQ(calc_.Table(1).EntryCount(), 4u);
    EXPECT_EQ(calc_.Table(3).EntryCount(), 0u);  // a three-level map has no level 3 table

    // Record a path 0 <- 1 <- 2 along the south row: each node names the link back.
    auto entryOf = [&](const NodeRef& key) {
        return calc_.Table(0).GetEntry(static_cast<uint32_t>(NodeCursor(network_.get(), key).GetNodeNumber()));
    };
    // Finds the link of one node that leads to another by trying its links in turn. It gives -1
    // when the two are not neighbours.
    auto linkIndexTowards = [&](const NodeRef& from, const NodeRef& to) {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(from);
        LinkCursor link;
        for (link.Reset(*node, 0, calc_.AccessMode()); link.IsValid(); link.Next()) {
            if (link.GetTargetRef().address == to.address) return link.GetIndex();
        }
        return -1;
    };
    // The origin is marked but gets no predecessor, and that is what ends the walk. The entries of
    // nodes 1 and 2 name links as counted from those nodes, so the path is stored backwards.
    entryOf(Node(0))->flags |= LabelEntry::kOrigin;
    entryOf(Node(1))->SetPredecessor(linkIndexTowards(Node(1), Node(0)));
    entryOf(Node(2))->SetPredecessor(linkIndexTowards(Node(2), Node(1)));

    LabelCursor& cursor = *calc_.Cursor(0);
    cursor.SetNode(Node(2));
    ASSERT_TRUE(cursor.IsValid());
    EXPECT_EQ(cursor.CurrentLinkIndex(), linkIndexTowards(Node(2), Node(1)));
    // Follows the recorded link to its target and goes on with that node's own entry, so the walk
    // runs from 2 over 1 to 0.
    cursor.Advance();
    EXPECT_EQ(cursor.CurrentKey().address, Node(1).address);
    ASSERT_TRUE(cursor.IsValid());
    cursor.Advance();
    EXPECT_EQ(cursor.CurrentKey().address, Node(0).address);
    EXPECT_FALSE(cursor.IsValid());  // the origin names no predecessor
    // Goes back to the node given to SetNode, so the same path can be walked again.
    cursor.Reset();
    EXPECT_EQ(cursor.CurrentKey().address, Node(2).address);
    EXPECT_TRUE(cursor.IsValid());
}

}  // namespace
