// The router service over the real route calculator and a written road network.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/service/RouteCalculatorCore.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

using namespace routertest;

namespace {

class RouterServiceNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        net_ = testsupport::WriteThreeLevelNetwork(root_, L"\\net");
        ASSERT_TRUE(service_.OpenMap(net_.descriptionPath.c_str()));
        std::shared_ptr<IRouterRoadGraph> graph;
        network_ = service_.GetRoadGraph(graph)->GetNetwork();
        ASSERT_NE(network_, nullptr);
    }
    NodeRef Node(int k) const {
        const auto& order = net_.levels[0].level0Node;
        const size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), k) - order.begin());
        return NodeRef{net_.levels[0].nodes[at], -1, 0};
    }
    GeoPoint Position(int k) const { return network_->CreateNodeCursor(Node(k))->GetPosition(); }
    float LinkLength(int a, int b) const {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(a));
        LinkCursor link;
        for (link.Reset(*node, 0, 2); link.IsValid(); link.Next()) {
            if (link.GetTargetRef() == Node(b)) return static_cast<float>(link.GetLength());
        }
        return 0.0f;
    }
    // offset metres from node a towards node b.
    LinkPosition OnLink(int a, int b, float offset) const {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(a));
        LinkCursor link;
        for (link.Reset(*node, 0, 2); link.IsValid(); link.Next()) {
            if (link.GetTargetRef() == Node(b)) break;
        }
        EXPECT_TRUE(link.IsValid());
        LinkPosition p;
        p.linkId = static_cast<int32_t>(link.GetLinkId());
        p.reference = Position(a);
        p.offset = offset;
        const GeoPoint pa = Position(a);
        const GeoPoint pb = Position(b);
        const float t = offset / static_cast<float>(link.GetLength());
        p.matched = GeoPoint{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t};
        return p;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::RoadNetwork net_;
    std::shared_ptr<RoutingNetwork> network_;
    RouterService service_{MapDatabasePtr(), RouterService::DefaultParts()};
};

TEST_F(RouterServiceNetworkTest, RouteBetweenTwoLinkPositions) {
    RecordingObserver observer;
    RouteResult out;
    const LinkPosition start = OnLink(0, 1, LinkLength(0, 1) - 2000.0f);
    service_.CalculateBetween(out, Location({start}), Location({OnLink(1, 2, 2000.0f)}), &observer);
    ASSERT_EQ(out.status, 8);
    EXPECT_EQ(out.length, 4000);
    EXPECT_GT(out.duration, 0);
    ASSERT_TRUE(out.route.IsValid());
    EXPECT_GE(out.route->Count(), 2);
    ASSERT_FALSE(observer.reports.empty());
    EXPECT_EQ(observer.reports.back(), 100);
    EXPECT_TRUE(std::find(observer.reports.begin(), observer.reports.end(), 75) != observer.reports.end());
}

TEST_F(RouterServiceNetworkTest, CancelledSearchGivesStatusZero) {
    RecordingObserver observer;
    observer.cancel = true;
    RouteResult out;
    const LinkPosition start = OnLink(0, 1, LinkLength(0, 1) - 2000.0f);
    service_.CalculateBetween(out, Location({start}), Location({OnLink(1, 2, 2000.0f)}), &observer);
    EXPECT_EQ(out.status, 0);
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
    EXPECT_EQ(out.considerTraffic, 1);
    EXPECT_EQ(out.allowReuse, 1);
    EXPECT_EQ(out.restrictedStartCheck, 1);
    EXPECT_EQ(out.kind, 2);
    EXPECT_EQ(out.passThroughA, 1);
    EXPECT_EQ(out.passThroughB, 0);
    request = RouteRequest{};
    request.reservedFlag = 1;
    out = RouteCalculatorCore::ToCalcRequest(request);
    EXPECT_EQ(out.considerTraffic, 0);
    EXPECT_EQ(out.passThroughA, 0);
    EXPECT_EQ(out.passThroughB, 1);
}

}  // namespace
