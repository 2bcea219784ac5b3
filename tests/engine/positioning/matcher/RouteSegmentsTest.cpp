// The route's pieces: loading, finding a map piece on the route and walking along it.
#include "engine/positioning/matcher/RouteSegments.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/support/MatchMapFixture.h"

namespace matcher_test {
namespace {

using testsupport::MatchMapFixture;

// Road a runs east from the origin in two 100 m pieces, road b 100 m further east.
class RouteSegmentsTest : public MetricTest {
protected:
    // The base class has already reset the metric and the points below are initialised before this
    // body runs, so both can be used here. The roads share p2_, which makes a route over a_ and b_
    // continuous.
    RouteSegmentsTest() {
        UseAreaAt(kOrigin);
        a_ = map_.AddRoad({p0_, p1_, p2_});
        b_ = map_.AddRoad({p2_, p3_}, 1);
    }
    // Called after the test has added its route items.
    void Load() { route_.Load(map_.Route()); }

    MatchMapFixture map_;
    RouteSegments route_;
    GeoPoint p0_ = kOrigin;
    GeoPoint p1_ = Moved(kOrigin, 100.0f, 0.0f);
    GeoPoint p2_ = Moved(kOrigin, 200.0f, 0.0f);
    GeoPoint p3_ = Moved(kOrigin, 300.0f, 0.0f);
    int32_t a_ = 0;
    int32_t b_ = 0;
};

// Item a_ has three points and gives two pieces, b_ gives one. The piece index starts at 1 within
// each road, so the second piece of a_ has index 2.
TEST_F(RouteSegmentsTest, LoadCutsTheItemsInRouteOrder) {
    map_.AddRouteItem(a_);
    map_.AddRouteItem(b_);
    Load();
    const std::vector<RoadSegment>& s = route_.GetSegments();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].SameAs(RoadSegment{a_, p0_, p1_, 0, 1}));
    EXPECT_EQ(s[1].pieceIndex, 2);
    EXPECT_TRUE(s[2].SameAs(RoadSegment{b_, p2_, p3_, 1, 1}));
    // Checked separately because SameAs does not compare the direction code.
    EXPECT_EQ(s[2].directionCode, 1);
    EXPECT_TRUE(route_.HasSegments());
    EXPECT_TRUE(route_.GetLastSegment().SameAs(s[2]));

    // Driven against its points, the item's shape and one-way code turn round.
    MatchMapFixture reversed;
    const int32_t id = reversed.AddRoad({p2_, p3_}, 1);
    reversed.AddRouteItem(id, true);
    // Loading replaces the three pieces from before.
    route_.Load(reversed.Route());
    ASSERT_EQ(route_.GetSegments().size(), 1u);
    EXPECT_EQ(route_.GetSegments()[0].start, p3_);
    EXPECT_EQ(route_.GetSegments()[0].directionCode, 3);
}

// One item without a shape discards the whole route, including the usable pieces of a_ and b_, so
// that no route with a gap in it can be walked.
TEST_F(RouteSegmentsTest, AnItemWithoutShapeEmptiesTheCollection) {
    const int32_t empty = map_.AddRoad({});
    map_.AddRouteItem(a_);
    map_.AddRouteItem(empty);
    map_.AddRouteItem(b_);
    Load();
    EXPECT_TRUE(route_.GetSegments().empty());
    EXPECT_FALSE(route_.HasSegments());

    MatchMapFixture unknown;
    // The fixture has no road 99, which counts like an item without shape.
    unknown.AddRouteItem(99);
    route_.Load(unknown.Route());
    EXPECT_FALSE(route_.HasSegments());

    // A null route is accepted and means no route.
    route_.Load(nullptr);
    EXPECT_FALSE(route_.HasSegments());
    RoadSegment found;
    EXPECT_FALSE(route_.FindRouteSegment(RoadSegment{a_, p0_, p1_, 0, 1}, found));
}

// A piece is found if it has the id of a route element, shares an end point with one of its route
// pieces and heads nearly the same way. The bent piece rises 5 m over 100 m, about 3 degrees, and
// still passes; the opposite direction and the right-angle turn do not.
TEST_F(RouteSegmentsTest, FindsMapPiecesThatRunWithTheRoute) {
    map_.AddRouteItem(a_);
    map_.AddRouteItem(b_);
    Load();
    // Only 5 m off the route, yet not an exact route point, so a piece starting here shares none.
    const GeoPoint beside = Moved(p1_, 0.0f, 5.0f);
    struct Case {
        const char* what;
        RoadSegment s;
        bool found;
        int expectedIndex;
    };
    const Case cases[] = {
        {"same piece", {a_, p0_, p1_, 0, 1}, true, 0},
        {"driven against the route", {a_, p1_, p0_, 0, 1}, false, -1},
        {"shares the start, bent by 3 degrees", {a_, p1_, Moved(p2_, 0.0f, 5.0f), 0, 2}, true, 1},
        {"shares a point but turns off", {a_, p1_, Moved(p1_, 0.0f, 100.0f), 0, 2}, false, -1},
        {"no shared point", {a_, beside, Moved(p2_, 0.0f, 5.0f), 0, 2}, false, -1},
        {"other element", {77, p0_, p1_, 0, 1}, false, -1},
    };
    for (const Case& c : cases) {
        RoadSegment found;
        ASSERT_EQ(route_.FindRouteSegment(c.s, found), c.found) << c.what;
        if (c.found) {
            EXPECT_TRUE(found.SameAs(route_.GetSegments()[static_cast<size_t>(c.expectedIndex)])) << c.what;
        }
    }
}

// The route drives a_ backwards, then b_, then a_ forwards. The search stops at the first run of
// a_, so its later forward run cannot make the forward piece match.
TEST_F(RouteSegmentsTest, OnlyTheFirstRunOfAnElementCounts) {
    map_.AddRouteItem(a_, true);
    map_.AddRouteItem(b_);
    map_.AddRouteItem(a_);
    Load();
    RoadSegment found;
    // a runs backwards in its first run, so the forward piece is not on the route.
    EXPECT_FALSE(route_.FindRouteSegment(RoadSegment{a_, p0_, p1_, 0, 1}, found));
    EXPECT_TRUE(route_.FindRouteSegment(RoadSegment{a_, p1_, p0_, 0, 1}, found));
}

TEST_F(RouteSegmentsTest, WalkCoversTheDistance) {
    map_.AddRouteItem(a_);
    map_.AddRouteItem(b_);
    Load();
    std::vector<RoadSegment> pieces;
    // Starts as true to show that Walk clears it.
    bool uTurn = true;
    const GeoPoint start = Moved(p0_, 40.0f, 0.0f);
    // From 40 m into the first piece 60 m are left, enough for 50. The 150 m below need the second
    // piece too: 60 + 100 = 160.
    EXPECT_TRUE(route_.Walk(route_.GetSegments()[0], start, 50.0f, pieces, uTurn));
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(uTurn);
    EXPECT_TRUE(route_.Walk(route_.GetSegments()[0], start, 150.0f, pieces, uTurn));
    EXPECT_EQ(pieces.size(), 2u);

    // 100 m from 30 m before the route's end: the pieces up to the end, and false.
    const GeoPoint nearEnd = Moved(p3_, -30.0f, 0.0f);
    // pieces is refilled on each call, not added to: two entries from the last walk become one.
    EXPECT_FALSE(route_.Walk(route_.GetSegments()[2], nearEnd, 100.0f, pieces, uTurn));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.back().end, p3_);
    // From p1_ the route has 100 + 100 = 200 m left, less than the 300 asked, so both pieces come
    // back with false.
    EXPECT_FALSE(route_.Walk(route_.GetSegments()[1], p1_, 300.0f, pieces, uTurn));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.back().end, p3_);

    // Not on the route: nothing.
    EXPECT_FALSE(route_.Walk(RoadSegment{a_, p1_, p0_, 0, 1}, p1_, 10.0f, pieces, uTurn));
    EXPECT_TRUE(pieces.empty());
}

// The route goes 200 m out on a_ and back on the same element. A walk of 250 m passes the turn and
// needs three of the four pieces.
TEST_F(RouteSegmentsTest, WalkReportsAUTurnOnOneElement) {
    map_.AddRouteItem(a_);
    map_.AddRouteItem(a_, true);
    Load();
    ASSERT_EQ(route_.GetSegments().size(), 4u);
    std::vector<RoadSegment> pieces;
    bool uTurn = false;
    EXPECT_TRUE(route_.Walk(route_.GetSegments()[0], p0_, 250.0f, pieces, uTurn));
    EXPECT_TRUE(uTurn);
    EXPECT_EQ(pieces.size(), 3u);

    // Turning back onto another element is no U-turn on one element.
    RouteSegments other;
    MatchMapFixture map;
    const int32_t east = map.AddRoad({p0_, p1_});
    const int32_t west = map.AddRoad({p1_, p0_});
    map.AddRouteItem(east);
    map.AddRouteItem(west);
    other.Load(map.Route());
    // 150 m pass the turn at 100 m. The ground covered is the same, but the way back is another
    // element, so the flag left true by the walk above must be cleared.
    EXPECT_TRUE(other.Walk(other.GetSegments()[0], p0_, 150.0f, pieces, uTurn));
    EXPECT_FALSE(uTurn);
}

}  // namespace
}  // namespace matcher_test
