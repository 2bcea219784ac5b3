// The router service over the real route calculator and a written road network.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/service/RouteCalculatorCore.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/RoadNetworkPositions.h"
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
        at_ = std::make_unique<testsupport::RoadNetworkPositions>(net_, network_);
    }
    float LinkLength(int a, int b) const { return static_cast<float>(at_->Link(a, b).GetLength()); }
    LinkPosition OnLink(int a, int b, float offset) const { return at_->OnLink(a, b, offset); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::RoadNetwork net_;
    std::shared_ptr<RoutingNetwork> network_;
    std::unique_ptr<testsupport::RoadNetworkPositions> at_;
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
