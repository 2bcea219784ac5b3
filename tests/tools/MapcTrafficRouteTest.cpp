// Traffic on the compiled demo map's motorway: a block set on an eastbound motorway segment
// between the two junctions reaches every road level the search climbs to, so a route that
// weighs traffic leaves the motorway before it, and one that ignores traffic keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/routing/service/BlockSet.h"
#include "tests/tools/MapcRouteMeasure.h"

namespace {

using maptoolstest::routemeasure::DrawnRoute;

// The demo region (data/region/demo.region): metres east and north of its origin.
GeoPoint RegionPoint(double x, double y) {
    return GeoPoint{static_cast<float>(10.0 + x / 74350.0), static_cast<float>(48.1 + y / 111320.0)};
}

class MapcTrafficRoute : public maptoolstest::routemeasure::RouteEndsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(maptoolstest::DemoLevels().map.ok);
        Open(maptoolstest::DemoLevels(), kLevelsArchive);
        ASSERT_EQ(net_->GetLevelCount(), 4);
    }

    // From the eastbound carriageway west of the first junction to Birkenfeld, as the
    // onboard server asks from the vehicle's position.
    DrawnRoute DriveEast(bool traffic) {
        const GeoPoint to = RegionPoint(9200.0, 5400.0);
        PositionInfo from;
        from.matchedPoint = RegionPoint(1500.0, 990.0);
        from.longitude = from.matchedPoint.x;
        from.latitude = from.matchedPoint.y;
        ILocationPartPtr destination;
        router_->CreateLocationAtPoint(destination, &to, nullptr);
        RouteResult result;
        router_->CalculateFromPosition(result, &from, destination, 0, nullptr, -1, 0, 0);
        if (!traffic) {
            // The second calculation of a comparison that finds the traffic route too slow.
            router_->CalculateFromPosition(result, &from, destination, 1, nullptr, 0, 0, 1);
        }
        DrawnRoute out;
        out.status = result.status;
        out.duration = result.duration;
        RouteIteratorPtr it = result.CreateIterator();
        for (bool more = it && it->IsValid(); more; more = it->Next()) {
            out.items.push_back({it->Current()->linkId, it->Current()->sourceLinkId, 0, it->Current()->position, {}});
        }
        return out;
    }
    static bool Uses(const DrawnRoute& route, int32_t linkId) {
        return std::any_of(route.items.begin(), route.items.end(), [&](const auto& item) { return item.linkId == linkId; });
    }
    // The route's motorway segment half way between the junctions (x about 2700 and 8950).
    static int32_t MotorwaySegmentMidway(const DrawnRoute& route) {
        for (size_t k = 0; k + 1 < route.items.size(); ++k) {
            const GeoPoint a = route.items[k].position, b = route.items[k + 1].position;
            if (a.x <= RegionPoint(5800.0, 0).x && b.x > RegionPoint(5800.0, 0).x) return route.items[k].linkId;
        }
        return 0;
    }
};

TEST_F(MapcTrafficRoute, ABlockedMotorwaySegmentIsLeftBeforeAndKeptWithoutTraffic) {
    const DrawnRoute free = DriveEast(true);
    ASSERT_EQ(free.status, 8);
    const int32_t jam = MotorwaySegmentMidway(free);
    ASSERT_NE(jam, 0) << "the route does not run along the motorway";

    // A stationary jam: a twentieth of the speed, as a jam event's speed range gives.
    BlockCode code;
    code.code = static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(jam));
    code.values[0] = code.values[1] = code.values[2] = -1;
    const std::vector<BlockCode> codes{code};
    ASSERT_TRUE(router_->AddBlockSet(&codes, 5));

    const DrawnRoute avoiding = DriveEast(true);
    ASSERT_EQ(avoiding.status, 8);
    EXPECT_FALSE(Uses(avoiding, jam));
    EXPECT_GT(avoiding.duration, free.duration);
    const DrawnRoute ignoring = DriveEast(false);
    EXPECT_TRUE(Uses(ignoring, jam));

    // Lifted, the route runs through again.
    ASSERT_TRUE(router_->RemoveBlockSet(&codes));
    EXPECT_TRUE(Uses(DriveEast(true), jam));
}

}  // namespace
