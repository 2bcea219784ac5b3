/*
 * Tests two helpers for blocking the road ahead: one measures the metres left on the current link,
 * the other walks the route and collects link codes until a wanted distance is reached. The first
 * gets hand-made positions on a three-point shape, the second fake route iterators. One shared
 * function unpacks the collected entries for comparison and checks their fixed part on the way.
 */
#include "engine/routing/server/RouteBlockAhead.h"

#include <gtest/gtest.h>

#include "engine/routing/position/PositionInfo.h"
#include "tests/support/FakeRoute.h"

namespace {

// 0.001 degrees of longitude on the equator, in metres.
constexpr double kStep = 111.32;

const std::vector<GeoPoint> kShape = {{0.0f, 0.0f}, {0.001f, 0.0f}, {0.002f, 0.0f}};

// The matched point is fixed at half a step from the first shape point, so 0.5 steps are left when
// driving toward that point and 1.5 when driving toward the last one.
PositionInfo OnLink(GeoPoint start, GeoPoint end, int32_t link = 7) {
    PositionInfo position;
    position.segmentId = link;
    position.matchedPoint = GeoPoint{0.0005f, 0.0f};
    position.segmentStart = start;
    position.segmentEnd = end;
    position.matchFlag = 1;
    return position;
}

TEST(RouteBlockAheadTest, DistanceLeftFollowsTheRecordedEndThatTheShapeMeetsFirst) {
    struct Case {
        const char* name;
        PositionInfo position;
        double metres;
    };
    const Case cases[] = {
        {"shape starts at the recorded start", OnLink({0.0f, 0.0f}, {0.002f, 0.0f}), 1.5 * kStep},
        {"shape starts at the recorded end", OnLink({0.002f, 0.0f}, {0.0f, 0.0f}), 0.5 * kStep},
        {"only the middle point matches the start", OnLink({0.001f, 0.0f}, {5.0f, 5.0f}), 1.5 * kStep},
        {"no point matches", OnLink({3.0f, 3.0f}, {4.0f, 4.0f}), 0.0},
        {"not on a link", OnLink({0.0f, 0.0f}, {0.002f, 0.0f}, -1), 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DistanceLeftOnLink(c.position, kShape), c.metres, 0.5) << c.name;
    }
    EXPECT_EQ(DistanceLeftOnLink(OnLink({0.0f, 0.0f}, {0.002f, 0.0f}), {}), 0.0);
}

RouteResult Route() {
    return testsupport::MakeFakeRouteResult({{5, 100, {}}, {6, 200, {}}, {7, 300, {}}, {8, 400, {}}});
}

std::vector<uint32_t> Codes(const std::vector<RouteBlockEntry>& entries) {
    std::vector<uint32_t> codes;
    for (const RouteBlockEntry& entry : entries) {
        EXPECT_EQ(entry.values[0], -1);
        EXPECT_EQ(entry.values[1], -1);
        EXPECT_EQ(entry.values[2], -1);
        codes.push_back(entry.linkAndDirection);
    }
    return codes;
}

TEST(RouteBlockAheadTest, ItemsAreBlockedUntilTheDistanceIsCovered) {
    struct Case {
        double covered;
        int distance;
        std::vector<uint32_t> codes;
    };
    // The covered distance is the starting sum, and an item is taken while the sum is still below
    // the wanted distance. With 50 and 320, link 5 raises it to 150 and link 6 to 350, which ends
    // the walk; with 0 and 100, link 5 reaches 100 exactly and link 6 is left out.
    const Case cases[] = {
        {50.0, 320, {0x80000005u, 0x80000006u}},
        {0.0, 100, {0x80000005u}},
        {0.0, 101, {0x80000005u, 0x80000006u}},
        {320.0, 320, {}},
        {0.0, 100000, {0x80000005u, 0x80000006u, 0x80000007u, 0x80000008u}},
    };
    for (const Case& c : cases) {
        RouteIteratorPtr walk = Route().CreateIterator();
        EXPECT_EQ(Codes(CollectBlockAhead(walk.Get(), c.covered, c.distance)), c.codes)
            << c.covered << " " << c.distance;
    }
}

TEST(RouteBlockAheadTest, TheWalkStartsAtTheRemainingItemAndClearsBit30) {
    auto elements = std::make_shared<std::vector<RouteElement>>(2);
    (*elements)[0].linkId = 0x40000003;
    (*elements)[0].length = 10;
    (*elements)[1].linkId = 4;
    (*elements)[1].length = 10;
    // Opened at index 1, as on a route already partly driven, so the first link is not blocked.
    testsupport::FakeRouteIterator remaining(elements, 1);
    EXPECT_EQ(Codes(CollectBlockAhead(&remaining, 0.0, 50)), (std::vector<uint32_t>{0x80000004u}));
    testsupport::FakeRouteIterator whole(elements);
    EXPECT_EQ(Codes(CollectBlockAhead(&whole, 0.0, 15)), (std::vector<uint32_t>{0x80000003u, 0x80000004u}));
    EXPECT_TRUE(CollectBlockAhead(nullptr, 0.0, 50).empty());
}

}  // namespace
