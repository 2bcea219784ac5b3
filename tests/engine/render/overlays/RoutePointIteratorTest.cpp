/*
 * Checks two iterators that walk the points of a route, one over the sections of a route shape and
 * one over the items of a route result. The fake routes come from (id, point count) pairs, and
 * since a point holds its item's id and its own index, a wrong start, a skipped part or a wrong
 * order shows in the point values. Drain collects what a walk yields, and Concat builds the list
 * it is compared with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/overlays/RouteItemPointIterator.h"
#include "engine/render/overlays/RouteSectionPointIterator.h"
#include "engine/routing/display/RouteShape.h"
#include "tests/support/FakeRoute.h"

namespace {

using testsupport::FakeRouteItem;
using testsupport::MakeFakeRouteResult;

// Point k of item id: (id, k), so every point tells where it came from.
std::vector<GeoPoint> ItemPoints(int32_t id, int count) {
    std::vector<GeoPoint> points;
    for (int k = 0; k < count; ++k) points.push_back(GeoPoint{static_cast<float>(id), static_cast<float>(k)});
    return points;
}

// A count of 0 gives an item that is in the route but has no points, which the tests for skipped
// items rely on.
RouteResult Route(const std::vector<std::pair<int32_t, int>>& items) {
    std::vector<FakeRouteItem> fake;
    for (const auto& [id, count] : items) fake.push_back(FakeRouteItem{id, 10, ItemPoints(id, count)});
    return MakeFakeRouteResult(fake);
}

// The second argument, true, matters: with false the same route gives a walk that is at its end
// from the start, as the test for empty routes checks.
RouteShapePtr Sections(const std::vector<std::pair<int32_t, int>>& sections) {
    return RouteShapePtr(new RouteShape(Route(sections), true));
}

// The walk's points; AtEnd must stay false until the last one was passed.
template <class Iterator>
std::vector<GeoPoint> Drain(Iterator it) {
    // The iterator is taken by value, so draining a named one leaves the caller's position where
    // it was.
    std::vector<GeoPoint> points;
    // The guard ends the loop when a broken iterator does not reach its end. Routes here must stay
    // below 100 points, or the check after the loop fails.
    for (int guard = 0; !it.AtEnd() && guard < 100; ++guard) {
        EXPECT_NE(it.Current(), nullptr);
        // EXPECT_NE lets the test run on, so this break keeps the next line from dereferencing
        // null.
        if (it.Current() == nullptr) break;
        points.push_back(*it.Current());
        it.Advance();
    }
    EXPECT_EQ(it.Current(), nullptr);
    return points;
}

std::vector<GeoPoint> Concat(const std::vector<std::vector<GeoPoint>>& parts) {
    std::vector<GeoPoint> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(RouteSectionPointIteratorTest, WalksTheSectionsFromTheStartSection) {
    const RouteShapePtr route = Sections({{4, 2}, {7, 3}});
    struct Case {
        int32_t startId;
        std::vector<GeoPoint> expected;
    };
    // Both -1 and 99 match no section and give the full walk of five points; 7 leaves out the two
    // points of section 4.
    const Case cases[] = {
        {-1, Concat({ItemPoints(4, 2), ItemPoints(7, 3)})},
        {4, Concat({ItemPoints(4, 2), ItemPoints(7, 3)})},
        {7, ItemPoints(7, 3)},
        {99, Concat({ItemPoints(4, 2), ItemPoints(7, 3)})},  // unknown: from the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startId);
        RouteSectionPointIterator it(route, c.startId);
        EXPECT_TRUE(it.IsValid());
        EXPECT_EQ(Drain(it), c.expected);
    }
}

TEST(RouteSectionPointIteratorTest, AtEndOnlyAfterTheLastPoint) {
    RouteSectionPointIterator it(Sections({{4, 2}, {7, 3}}), -1);
    // Two and three points make five steps. An iterator that reported its end while still standing
    // on the last point would fail at i = 4.
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(it.AtEnd()) << i;
        it.Advance();
    }
    EXPECT_TRUE(it.AtEnd());
    it.Advance();  // past the end stays there
    EXPECT_TRUE(it.AtEnd());
}

TEST(RouteSectionPointIteratorTest, EmptyRoutesAndSectionsWithoutPoints) {
    EXPECT_TRUE(RouteSectionPointIterator().AtEnd());
    EXPECT_FALSE(RouteSectionPointIterator().IsValid());
    EXPECT_TRUE(RouteSectionPointIterator(RouteShapePtr(), 4).AtEnd());
    EXPECT_TRUE(RouteSectionPointIterator(Sections({}), -1).AtEnd());
    // Without the route's shapes there is nothing to walk.
    EXPECT_TRUE(RouteSectionPointIterator(RouteShapePtr(new RouteShape(Route({{4, 2}}), false)), -1).AtEnd());
    // Sections without points are passed over, also where the walk starts.
    EXPECT_EQ(Drain(RouteSectionPointIterator(Sections({{4, 0}, {7, 2}, {8, 0}, {9, 1}, {10, 0}}), -1)),
              Concat({ItemPoints(7, 2), ItemPoints(9, 1)}));
    // The start section 7 is found but empty, so the walk goes forward to 9 and does not fall back
    // to the first section.
    EXPECT_EQ(Drain(RouteSectionPointIterator(Sections({{4, 1}, {7, 0}, {9, 1}}), 7)), ItemPoints(9, 1));
}

TEST(RouteItemPointIteratorTest, StartsAtTheItemWithTheStartId) {
    const RouteResult route = Route({{4, 2}, {7, 3}, {9, 1}});
    const std::vector<GeoPoint> all = Concat({ItemPoints(4, 2), ItemPoints(7, 3), ItemPoints(9, 1)});
    struct Case {
        int32_t startId;
        std::vector<GeoPoint> expected;
    };
    const Case cases[] = {
        {-1, all},
        {4, all},
        {7, Concat({ItemPoints(7, 3), ItemPoints(9, 1)})},
        {9, ItemPoints(9, 1)},
        {8, all},  // no such item: from the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startId);
        EXPECT_EQ(Drain(RouteItemPointIterator(route, c.startId)), c.expected);
    }
}

TEST(RouteItemPointIteratorTest, EmptySourcesAndItemsWithoutPoints) {
    EXPECT_TRUE(RouteItemPointIterator().AtEnd());
    EXPECT_TRUE(RouteItemPointIterator(RouteResult(RouteResult::kNoRoute), -1).AtEnd());
    EXPECT_TRUE(RouteItemPointIterator(MakeFakeRouteResult({}), 7).AtEnd());
    // Empty items stand first, between and last. After the point of item 9 the iterator must
    // already be at its end, although item 10 follows, or Drain would meet a null point.
    EXPECT_EQ(Drain(RouteItemPointIterator(Route({{4, 0}, {7, 2}, {8, 0}, {9, 1}, {10, 0}}), -1)),
              Concat({ItemPoints(7, 2), ItemPoints(9, 1)}));
}

TEST(RouteItemPointIteratorTest, CopiesWalkOnTheirOwn) {
    // The route is a temporary that is gone after this statement, so the iterator needs its own
    // hold on the points it walks later.
    RouteItemPointIterator first(Route({{4, 2}, {7, 1}}), -1);
    first.Advance();
    // The copy is taken at (4, 1). The next Advance moves only the first iterator, to (7, 0).
    RouteItemPointIterator second(first);
    first.Advance();
    EXPECT_EQ(*first.Current(), (GeoPoint{7.0f, 0.0f}));
    EXPECT_EQ(*second.Current(), (GeoPoint{4.0f, 1.0f}));
    EXPECT_EQ(Drain(second), (std::vector<GeoPoint>{{4.0f, 1.0f}, {7.0f, 0.0f}}));
    // Assignment replaces the position as well: second still stood at (4, 1), because Drain used
    // up a copy, and now stands at (7, 0) with one point left.
    second = first;
    first.Advance();
    EXPECT_TRUE(first.AtEnd());
    EXPECT_EQ(Drain(second), ItemPoints(7, 1));
}

}  // namespace
