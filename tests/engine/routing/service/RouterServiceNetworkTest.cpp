// The router service over the real route calculator and a written road network.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/routing/service/RouteCalculatorCore.h"
#include "engine/routing/service/RouterService.h"
#include "tests/engine/routing/search/ThreeLevelNetworkTest.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/StubMapElement.h"

using namespace routertest;

namespace {

// A street element between two points.
class Street final : public testsupport::StubMapElement {
public:
    Street(int32_t id, GeoPoint first, GeoPoint last) : StubMapElement(id), points_{first, last} {}
    int GetPointCount() const override { return 2; }
    // The index must be 0 or 1, in line with GetPointCount; it is not checked here.
    GeoPoint GetPoint(int i) const override { return points_[i]; }

private:
    GeoPoint points_[2];
};

// The service opens its own road graph from the same files; positions come from the
// fixture's.
class RouterServiceNetworkTest : public ThreeLevelNetworkTest {
protected:
    // The base set-up has to come first, because the path opened here belongs to the network it
    // prepares. A failed assertion in set-up keeps the test body from running.
    void SetUp() override {
        ThreeLevelNetworkTest::SetUp();
        ASSERT_TRUE(service_.OpenMap(net_.descriptionPath.c_str()));
    }
    float LinkLength(int a, int b) const { return static_cast<float>(Link(a, b).GetLength()); }

    // Elements from a table instead of a map database.
    class StreetRouter final : public RouterService {
    public:
        // Real calculator and loader, but an empty map database: elements can come from the table
        // alone.
        StreetRouter() : RouterService(MapDatabasePtr(), DefaultParts()) {}
        std::map<int32_t, IMapElementPtr> streets;

    protected:
        // An id that is not in the table gives an empty pointer.
        IMapElementPtr GetMapElement(int32_t id) override {
            const auto it = streets.find(id);
            return it == streets.end() ? IMapElementPtr() : it->second;
        }
    };

    StreetRouter service_;
};

TEST_F(RouterServiceNetworkTest, RouteBetweenTwoLinkPositions) {
    RecordingObserver observer;
    RouteResult out;
    // The start lies 2000 before the end of link 0-1 and the destination 2000 into link 1-2, so
    // the route through node 1 is 2000 + 2000 = 4000 long.
    const LinkPosition start = OnLink(0, 1, LinkLength(0, 1) - 2000.0f);
    service_.CalculateBetween(out, Location({start}), Location({OnLink(1, 2, 2000.0f)}), &observer);
    ASSERT_EQ(out.status, 8);
    EXPECT_EQ(out.length, 4000);
    EXPECT_GT(out.duration, 0);
    ASSERT_TRUE(out.route.IsValid());
    EXPECT_GE(out.route->Count(), 2);
    ASSERT_FALSE(observer.reports.empty());
    EXPECT_EQ(observer.reports.back(), 100);
    // The real search may report steps of its own, so 75 is looked for anywhere in the list
    // instead of comparing the whole list.
    EXPECT_TRUE(std::find(observer.reports.begin(), observer.reports.end(), 75) != observer.reports.end());
}

TEST_F(RouterServiceNetworkTest, CancelledSearchGivesStatusZero) {
    RecordingObserver observer;
    // Set before the call, since the search asks the observer while it runs.
    observer.cancel = true;
    RouteResult out;
    const LinkPosition start = OnLink(0, 1, LinkLength(0, 1) - 2000.0f);
    service_.CalculateBetween(out, Location({start}), Location({OnLink(1, 2, 2000.0f)}), &observer);
    EXPECT_EQ(out.status, 0);
}

TEST_F(RouterServiceNetworkTest, BlockSetsBecomeLinkMarksSharingTheFlagByte) {
    // Segment 1 runs from corner 0 to node 1; its level-0 node is given, the upper ones
    // need nothing.
    service_.streets[1] = IMapElementPtr(new Street(1, Position(0), Position(1)));
    BlockCode code;
    // Gives 0x80000001: the highest bit set, and below it 1, the key of the street in the table.
    code.code = static_cast<int32_t>(0x80000000u | 1u);
    code.values[0] = SegmentEntry::PackAddress(Node(0).address);
    code.values[1] = SegmentEntry::kNothingToDo;
    code.values[2] = SegmentEntry::kNothingToDo;
    const std::vector<BlockCode> codes{code};
    std::shared_ptr<IRouterRoadGraph> graph;
    // Marks are set in the service's own network, not in the fixture's, so they must be looked up
    // here.
    const std::shared_ptr<RoutingNetwork> network = service_.GetRoadGraph(graph)->GetNetwork();

    ASSERT_TRUE(service_.AddBlockSet(&codes, 80));
    EXPECT_EQ(network->MarkCount(0), 2u);
    std::unique_ptr<NodeCursor> corner = network->CreateNodeCursor(Node(0));
    LinkCursor link;
    // Walks the links at corner 0 until the one with id 1. Without such a link the cursor runs out
    // and becomes invalid, hence the assertion before the mark is read.
    for (link.Reset(*corner, 0, 0); link.IsValid() && link.GetLinkId() != 1; link.Next()) {
    }
    ASSERT_TRUE(link.IsValid());
    const uint8_t* mark = network->GetLinkMark(link, 0);
    ASSERT_NE(mark, nullptr);
    // The byte holds half the value given: 80 becomes 40.
    EXPECT_EQ(*mark, 40);
    // Adding again only changes the byte the marks point at.
    ASSERT_TRUE(service_.AddPermanentBlockSet(&codes, 10));
    EXPECT_EQ(network->MarkCount(0), 2u);
    // A permanent set also has the top bit: 10 / 2 = 5, and 0x80 | 5 = 0x85. The count above stays
    // at 2, so no further marks were made.
    EXPECT_EQ(*network->GetLinkMark(link, 0), 0x85);

    EXPECT_TRUE(service_.RemoveBlockSet(&codes));
    EXPECT_EQ(network->MarkCount(0), 0u);
    // A link without a mark gives a null pointer, not a pointer to a zero byte.
    EXPECT_EQ(network->GetLinkMark(link, 0), nullptr);
}

TEST(RouteCalculatorCoreTest, RequestFieldsGoWhereTheCalculatorReadsThem) {
    RouteRequest request;
    request.avoidTraffic = 1;
    request.reroute = 1;
    request.calculationFlag = 1;
    request.kind = 2;
    request.rerouteAgain = 1;
    request.reservedFlag = 0;
    RouteCalcRequest out = RouteCalculatorCore::ToCalcRequest(request);
    // The value is carried over as it is, not inverted, although the two field names read like
    // opposites.
    EXPECT_EQ(out.considerTraffic, 1);
    EXPECT_EQ(out.allowReuse, 1);
    EXPECT_EQ(out.restrictedStartCheck, 1);
    EXPECT_EQ(out.kind, 2);
    EXPECT_EQ(out.passThroughA, 1);
    EXPECT_EQ(out.passThroughB, 0);
    // Starting afresh with reservedFlag alone shows the two pass-through fields apart: the first
    // follows rerouteAgain, the second reservedFlag.
    request = RouteRequest{};
    request.reservedFlag = 1;
    out = RouteCalculatorCore::ToCalcRequest(request);
    EXPECT_EQ(out.considerTraffic, 0);
    EXPECT_EQ(out.passThroughA, 0);
    EXPECT_EQ(out.passThroughB, 1);
}

}  // namespace
