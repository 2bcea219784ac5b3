// The router service over the real route calculator and a written road network.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/routing/service/RouteCalculatorCore.h"
#include "engine/routing/service/RouterService.h"
#include "tests/engine/routing/search/ThreeLevelNetworkTest.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"

using namespace routertest;

namespace {

// The service opens its own road graph from the same files; positions come from the
// fixture's.
class RouterServiceNetworkTest : public ThreeLevelNetworkTest {
protected:
    void SetUp() override {
        ThreeLevelNetworkTest::SetUp();
        ASSERT_TRUE(service_.OpenMap(net_.descriptionPath.c_str()));
    }
    float LinkLength(int a, int b) const { return static_cast<float>(Link(a, b).GetLength()); }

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
