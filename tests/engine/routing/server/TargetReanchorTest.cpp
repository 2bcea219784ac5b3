/*
 * Checks how a vehicle is placed back on its route: first the nearest item and the nearest point
 * on it are found, then targets already behind that item are removed. Both steps run on a straight
 * route of five items, each one unit long, so expected distances can be read off the x axis. Item
 * indexes count from 0, so index 2 is link 3.
 */
#include "engine/routing/server/TargetReanchor.h"

#include <gtest/gtest.h>

#include "tests/engine/routing/server/CalculationFakes.h"

using calctest::At;

namespace {

// Five items along the x axis, link i from x = i - 1 to x = i.
RouteIteratorPtr Straight() {
    std::vector<calctest::Item> items;
    for (int i = 1; i <= 5; ++i) {
        items.push_back({i, 100, 10, {{float(i - 1), 0.0f}, {float(i), 0.0f}}});
    }
    return calctest::MakeRoute(items);
}

TEST(TargetReanchorTest, NearestItemAndPoint) {
    struct Case {
        const char* name;
        GeoPoint p;
        int index;
        GeoPoint point;
    };
    const Case cases[] = {
        {"beside the third item", {2.5f, 1.0f}, 2, {2.5f, 0.0f}},
        {"before the start", {-3.0f, 0.5f}, 0, {0.0f, 0.0f}},
        {"past the end", {9.0f, 0.0f}, 4, {5.0f, 0.0f}},
        {"on the joint of two items: the later wins", {2.0f, 1.0f}, 2, {2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        RouteIteratorPtr walk = Straight();
        const NearestRouteItem nearest = FindNearestRouteItem(walk.Get(), c.p);
        EXPECT_EQ(nearest.index, c.index) << c.name;
        EXPECT_EQ(nearest.point, c.point) << c.name;
    }
    const NearestRouteItem none = FindNearestRouteItem(nullptr, {1.0f, 2.0f});
    // Without a route, the asked point comes back unchanged with index 0.
    EXPECT_EQ(none.index, 0);
    EXPECT_EQ(none.point, (GeoPoint{1.0f, 2.0f}));
}

std::vector<int32_t> Links(const std::vector<ILocationPartPtr>& targets) {
    std::vector<int32_t> links;
    for (const ILocationPartPtr& target : targets) links.push_back(target->GetLinkId());
    return links;
}

TEST(TargetReanchorTest, TargetsPassedBeforeTheNearestItemAreDropped) {
    struct Case {
        const char* name;
        std::vector<ILocationPartPtr> targets;
        int index;
        GeoPoint p;
        std::vector<int32_t> left;
    };
    // In the out-of-order case links 1 and 2 lie before index 2, but the first target is on link
    // 3, so nothing is dropped and link 2 stays behind it. In the nearer-later case the distances
    // are 2.1 and 0.1, so the first target goes although the route has not reached it.
    const Case cases[] = {
        // Links 1 and 2 lie before item 3; the nearest remaining target is the first.
        {"two passed", {At(1, 0.5f), At(2, 1.5f), At(4, 3.5f), At(5, 4.5f)}, 3, {3.0f, 0.0f}, {4, 5}},
        // Targets are passed in list order only: link 2 does not count before link 1 is met.
        {"out of order", {At(3, 2.5f), At(2, 1.5f), At(5, 4.5f)}, 2, {2.1f, 0.0f}, {3, 2, 5}},
        {"the item itself is not passed", {At(3, 2.5f), At(5, 4.5f)}, 2, {2.6f, 0.0f}, {3, 5}},
        // Nothing passed, but the second target lies nearer to the vehicle.
        {"nearer later target", {At(4, 3.5f), At(2, 1.5f)}, 0, {1.4f, 0.0f}, {2}},
        {"every target passed", {At(1, 0.5f), At(2, 1.5f)}, 4, {4.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        // The targets are edited in place and the cases are const, hence the copy.
        std::vector<ILocationPartPtr> targets = c.targets;
        RouteIteratorPtr walk = Straight();
        DropPassedTargets(targets, walk.Get(), c.index, c.p);
        EXPECT_EQ(Links(targets), c.left) << c.name;
    }
}

TEST(TargetReanchorTest, EqualDistancesKeepTheEarlierTarget) {
    // Both targets are 1.0 away from x = 2, and a later target must be strictly nearer to displace
    // an earlier one.
    std::vector<ILocationPartPtr> targets = {At(7, 1.0f), At(8, 3.0f)};
    RouteIteratorPtr walk = Straight();
    DropPassedTargets(targets, walk.Get(), 0, {2.0f, 0.0f});
    EXPECT_EQ(Links(targets), (std::vector<int32_t>{7, 8}));
}

}  // namespace
