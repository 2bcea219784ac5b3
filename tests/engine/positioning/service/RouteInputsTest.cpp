// What the service hands the map matcher from routing: the route of a route result, and
// the router's road graph.
#include <gtest/gtest.h>

#include <vector>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MapMatcher.h"
#include "engine/positioning/service/PositioningService.h"
#include "engine/positioning/service/RouteIteratorCursor.h"
#include "engine/positioning/service/RouterRoadGraph.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/MatchMapFixture.h"

namespace {

using matcher_test::FixAt;
using matcher_test::Moved;

const GeoPoint kCentre{8.501f, 49.501f};
GeoPoint RouteInputAt(float east, float north) { return Moved(kCentre, east, north); }

IMapElementSourcePtr g_source;

// Matches only while a route is set.
MapMatcherModulePtr MakeRouteOnlyModule(const MapDatabasePtr&, int) {
    return CreateMapMatcherModule(g_source, MapMatcher::kMatchOnRouteOnly);
}

class RouteInputsTest : public PosSysFixture {
protected:
    RouteInputsTest() {
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
        road_ = map_.AddRoad({RouteInputAt(-300, 0), RouteInputAt(300, 0)});
        g_source = map_.Source();
    }
    ~RouteInputsTest() override {
        g_source = nullptr;
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
    }

    testsupport::MatchMapFixture map_;
    int32_t road_ = 0;
};

TEST_F(RouteInputsTest, CursorWalksTheRouteWithItsShapes) {
    RouteResult result = testsupport::MakeFakeRouteResult(
        {{7, 100, {RouteInputAt(0, 0), RouteInputAt(100, 0)}}, {9, 50, {RouteInputAt(100, 0), RouteInputAt(100, 50)}}});
    RouteIteratorCursor cursor(result.CreateIterator());
    ASSERT_TRUE(cursor.IsValid());
    EXPECT_EQ(cursor.Current().elementId, 7);
    std::vector<GeoPoint> shape;
    ASSERT_TRUE(cursor.GetShape(cursor.Current(), shape));
    EXPECT_EQ(shape, (std::vector<GeoPoint>{RouteInputAt(0, 0), RouteInputAt(100, 0)}));
    EXPECT_FALSE(cursor.GetShape(RouteItemRecord{9, 0}, shape));  // not the current item
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(cursor.Current().elementId, 9);
    EXPECT_FALSE(cursor.Next());
    EXPECT_FALSE(cursor.IsValid());
    EXPECT_EQ(cursor.Current().elementId, 0);
    EXPECT_FALSE(RouteIteratorCursor(nullptr).IsValid());
}

TEST_F(RouteInputsTest, RouteOfTheResultReachesTheMapMatcher) {
    IPositioningServicePtr created = CreatePositioningService(nullptr, kProgramIni.c_str(), &MakeRouteOnlyModule);
    auto& service = static_cast<PositioningService&>(*created);
    const MapMatcherModulePtr module = service.GetMapMatcherModule();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->Match({FixAt(RouteInputAt(0, 4), 36, 90)}));

    const RouteResult result = testsupport::MakeFakeRouteResult({{road_, 600, {RouteInputAt(-300, 0), RouteInputAt(300, 0)}}});
    service.SetRoute(&result);
    ASSERT_TRUE(module->Match({FixAt(RouteInputAt(10, 4), 36, 90, 1001)}));
    PositionInfo position;
    ASSERT_TRUE(service.GetPosition(position));
    EXPECT_EQ(position.segmentId, road_);
    EXPECT_EQ(position.onRoute, 1);

    // A result without a route, or none at all, takes the route away.
    const RouteResult empty;
    for (const RouteResult* none : {static_cast<const RouteResult*>(nullptr), &empty}) {
        service.SetRoute(&result);
        service.SetRoute(none);
        EXPECT_FALSE(module->Match({FixAt(RouteInputAt(20, 4), 36, 90, 1002)}));
    }
}

TEST_F(RouteInputsTest, RoadGraphWithoutAnOpenNetworkFindsNoNode) {
    std::vector<RoadGraphLink> links;
    EXPECT_FALSE(RouterRoadGraph(nullptr).FindNode(RouteInputAt(0, 0), 20.0f, road_, links));
    RouterServicePtr router(new RouterService(MapDatabasePtr(), RouterService::DefaultParts()));
    EXPECT_FALSE(RouterRoadGraph(router).FindNode(RouteInputAt(0, 0), 20.0f, road_, links));

    IPositioningServicePtr created = CreatePositioningService(nullptr, kProgramIni.c_str(), &MakeRouteOnlyModule);
    auto& service = static_cast<PositioningService&>(*created);
    service.SetRoadGraph(router);
    service.ReplaceMapMatcher(0, nullptr);
    service.SetRoadGraph(nullptr);
    EXPECT_STREQ(service.GetMapMatcherVersion(), L"6.1.1");
}

}  // namespace
