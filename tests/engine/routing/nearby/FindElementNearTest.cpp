#include "engine/routing/nearby/FindElementNear.h"

#include <gtest/gtest.h>

#include "engine/routing/nearby/AreaIdByName.h"
#include "engine/routing/nearby/ElementNames.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"

namespace {

using nearbytest::FakeMap;

constexpr int kPoint = 0;
constexpr int kLine = 1;
constexpr int kArea = 2;
const GeoPoint kCentre{10.0f, 50.0f};

GeoRect BoxAround(GeoPoint c, float half = 0.0001f) { return {c.x - half, c.y - half, c.x + half, c.y + half}; }

int32_t Find(FakeMap& map, const std::wstring& name = L"", const IntKeyMap& excluded = {}) {
    IMapElementPtr out;
    FindElementNear(out, &map, BoxAround(kCentre), name, excluded, -1, -1, 10, false);
    return out ? out->GetId() : 0;
}

TEST(FindElementNearTest, CentreMustLieInsideTheMapBounds) {
    const GeoRect bounds{0.0f, 40.0f, 20.0f, 60.0f};
    const struct {
        GeoPoint centre;
        bool searched;
    } cases[] = {
        {{0.0f, 40.0f}, true},   {{19.9f, 59.9f}, true}, {{20.0f, 50.0f}, false},
        {{10.0f, 60.0f}, false}, {{-1.0f, 50.0f}, false}, {{10.0f, 39.0f}, false},
    };
    for (const auto& c : cases) {
        FakeMap map;
        map.bounds = bounds;
        IMapElementPtr out;
        FindElementNear(out, &map, BoxAround(c.centre), L"", -1, -1, 10, false);
        EXPECT_EQ(map.queries.empty(), !c.searched) << c.centre.x << " " << c.centre.y;
    }
    FakeMap closed;
    closed.bounds = {};
    EXPECT_EQ(Find(closed), 0);
    EXPECT_TRUE(closed.queries.empty());
    IMapElementPtr out;
    EXPECT_FALSE(FindElementNear(out, nullptr, BoxAround(kCentre), L"", -1, -1, 10, false));
}

TEST(FindElementNearTest, MissGrowsTheBoxForTenPasses) {
    FakeMap map;
    map.Add(1, 1001, kLine, {{10.5f, 50.0f}});           // one point: never a line candidate
    map.Add(2, 1001, kArea, {{10.0f, 50.0f}, {10.1f, 50.1f}});  // areas are ignored
    IMapElementPtr out;
    FindElementNear(out, &map, BoxAround(kCentre), L"", 1001, 1091, 10, false);
    EXPECT_FALSE(out);
    ASSERT_EQ(map.queries.size(), 10u);
    EXPECT_EQ(map.queries[0].rect, BoxAround(kCentre));
    EXPECT_NEAR(map.queries[9].rect.x1 - kCentre.x, 0.1023f, 1e-5f);
    EXPECT_NEAR(kCentre.y - map.queries[9].rect.y0, 0.1023f, 1e-5f);
    EXPECT_EQ(map.queries[9].low, 1001);
    EXPECT_EQ(map.queries[9].high, 1091);
}

TEST(FindElementNearTest, PointsWinByOrderLinesByDistance) {
    const std::vector<GeoPoint> nearLine{{9.99995f, 49.9999f}, {9.99995f, 50.0001f}};
    const std::vector<GeoPoint> farLine{{9.99991f, 49.9999f}, {9.99991f, 50.0001f}};
    const GeoPoint at{10.00005f, 50.00005f};
    {
        // A point before the lines wins, even though a line is nearer.
        FakeMap map;
        map.Add(1, 2001, kPoint, {at});
        map.Add(2, 1001, kLine, nearLine);
        EXPECT_EQ(Find(map), 1);
        EXPECT_EQ(map.queries.size(), 1u);
    }
    {
        // After a line candidate an ordinary point changes nothing; the nearer line wins.
        FakeMap map;
        map.Add(3, 1001, kLine, farLine);
        map.Add(1, 2001, kPoint, {at});
        map.Add(2, 1001, kLine, nearLine);
        EXPECT_EQ(Find(map), 2);
    }
    {
        // Flag 0x800 wins over everything and ends the pass.
        FakeMap map;
        map.Add(1, 2001, kPoint, {at});
        map.Add(2, 1001, kLine, nearLine);
        map.Add(4, 0x800 | 7, kPoint, {at});
        map.Add(5, 0x800 | 8, kPoint, {at});
        EXPECT_EQ(Find(map), 4);
    }
}

TEST(FindElementNearTest, SkippedTypeCodes) {
    for (uint16_t code : {1100, 1410, 1420, 1500, 1990, 1991, 1234}) {
        FakeMap map;
        map.Add(1, code, kPoint, {kCentre});
        EXPECT_EQ(Find(map, L"", IntKeyMap{1234}), 0) << code;
        EXPECT_EQ(map.queries.size(), 10u);
    }
}

TEST(FindElementNearTest, WantedNameAndItsFallback) {
    FakeMap map;
    map.Add(1, 2001, kPoint, {kCentre});  // no names: never the fallback
    auto& hall = map.Add(2, 2002, kPoint, {kCentre});
    hall.display = {L"Rathaus"};
    map.Add(3, 2003, kPoint, {kCentre}).display = {L"Kirche"};
    auto& road = map.Add(4, 1001, kLine, {{10.0f, 50.01f}, {10.0f, 50.02f}});
    road.primary = L"B 27";
    road.numbers = {L"E 41"};
    road.others = {L"Hauptstra\xDF" L"e"};
    EXPECT_EQ(Find(map, L"Hauptstra\xDF" L"e"), 4);
    EXPECT_EQ(Find(map, L"E 41"), 4);
    map.queries.clear();
    EXPECT_EQ(Find(map, L"Hauptstrasse"), 2);
    EXPECT_EQ(map.queries.size(), 10u);
    EXPECT_EQ(Find(map, L"Hauptstra\xDF"), 2);  // same start, other length
    EXPECT_TRUE(ElementHasName(road, L"B 27"));
    // The address index's capitals find the element's name as written.
    EXPECT_EQ(Find(map, L"HAUPTSTRA\xDF" L"E"), 4);
    EXPECT_TRUE(ElementHasName(hall, L"RATHAUS"));
    EXPECT_TRUE(ElementHasName(road, L"b 27"));
    EXPECT_FALSE(ElementHasName(road, L"HAUPTSTRASSE"));
}

TEST(FindElementNearTest, NearestSegmentIndex) {
    const std::vector<GeoPoint> shape{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    EXPECT_EQ(NearestSegmentIndex({0.5f, 0.1f}, shape), 1);
    EXPECT_EQ(NearestSegmentIndex({1.0f, 0.5f}, shape), 2);  // tie: the later segment
    EXPECT_EQ(NearestSegmentIndex({2.5f, 0.9f}, shape), 3);
    EXPECT_EQ(NearestSegmentIndex({5, 5}, {{1, 1}}), 0);
    EXPECT_EQ(NearestSegmentIndex({5, 5}, {}), 0);
}

TEST(AreaIdByNameTest, PicksByNameElseTheFirstId) {
    FakeMap map;
    map.areaNames = {{10, L"Bayern"}, {20, L"M\xFCnchen"}, {30, L"Schwabing"}};
    nearbytest::FakeElement e(1, 1001, kLine, {});
    e.areas = {{1, {10}}, {2, {-1, 20}}, {20, {30}}};
    EXPECT_EQ(PickAreaIdByName(&e, nullptr, &map), -1);  // the first id, whatever it is
    EXPECT_EQ(PickAreaIdByName(&e, L"Schwabing", &map), 30);
    EXPECT_EQ(PickAreaIdByName(&e, L"M\xDCNCHEN", &map), 20);  // case ignored
    EXPECT_EQ(PickAreaIdByName(&e, L"Berlin", &map), -1);
    e.areas.erase(2);
    EXPECT_EQ(PickAreaIdByName(&e, L"", &map), 10);
    e.areas.erase(1);
    EXPECT_EQ(PickAreaIdByName(&e, nullptr, &map), 30);
    e.areas.clear();
    EXPECT_EQ(PickAreaIdByName(&e, nullptr, &map), -1);
    EXPECT_EQ(PickAreaIdByName(nullptr, L"Bayern", &map), -1);
    EXPECT_EQ(PickAreaIdByName(&e, L"Bayern", nullptr), -1);
    EXPECT_EQ(FindAreaIdByName({-1, 10, 20}, L"Bayern", &map), 10);
    EXPECT_EQ(FindAreaIdByName({20}, L"Bayern", &map), -1);
}

}  // namespace
