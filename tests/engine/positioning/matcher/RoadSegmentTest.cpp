// Headings of road pieces, reversal, heading differences, null positions and the flat
// metric of the current area.
#include "engine/positioning/matcher/RoadSegment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatcherGeometry.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"

namespace matcher_test {
namespace {

// Id and piece index are fixed, so pieces differ only in their ends and direction code unless a
// test changes more.
RoadSegment Piece(GeoPoint a, GeoPoint b, int32_t code = 0) { return RoadSegment{7, a, b, code, 1}; }

TEST(RoadSegmentTest, Headings) {
    const GeoPoint p{10.0f, 50.0f};
    const GeoPoint north{10.0f, 50.001f};
    const GeoPoint east{10.001f, 50.0f};
    const GeoPoint west{9.999f, 50.0f};
    struct Case {
        const char* what;
        RoadSegment s;
        bool directional;
        bool ignoreOneWay;
        int expected;
    };
    // A directional heading writes north as 360, the plain bearing as 0. Code 3 turns the east and
    // west rows by 180 degrees, 90 to 270 and 270 to 90, but only if the heading is directional
    // and one-way codes are not ignored.
    const Case cases[] = {
        {"north, directional", Piece(p, north), true, false, 360},
        {"north, plain bearing", Piece(p, north), false, false, 0},
        {"south, directional", Piece(north, p), true, false, 180},
        {"east", Piece(p, east), true, false, 90},
        {"east, one-way backward", Piece(p, east, 3), true, false, 270},
        {"east, one-way backward ignored", Piece(p, east, 3), true, true, 90},
        {"east, one-way backward, not directional", Piece(p, east, 3), false, false, 90},
        {"west", Piece(p, west), true, false, 270},
        {"west, one-way backward", Piece(p, west, 3), true, false, 90},
        {"north code 3 keeps 360", Piece(p, north, 3), true, false, 360},
        {"no length", Piece(p, p), true, false, 180},
    };
    for (const Case& c : cases) EXPECT_EQ(c.s.Heading(c.directional, c.ignoreOneWay), c.expected) << c.what;
}

// Codes 1 and 3 change places so that the one-way rule still means the same travel direction on
// the ground once the ends are swapped. Code 2 is its own mirror image, and reversing twice
// restores the piece.
TEST(RoadSegmentTest, ReverseSwapsEndsAndOneWayCode) {
    const GeoPoint p{10.0f, 50.0f};
    const GeoPoint north{10.0f, 50.001f};
    RoadSegment s = Piece(p, north, 1);
    s.Reverse();
    EXPECT_EQ(s.start, north);
    EXPECT_EQ(s.end, p);
    EXPECT_EQ(s.directionCode, 3);
    EXPECT_EQ(s.Heading(true, false), 180);
    s.Reverse();
    EXPECT_EQ(s.directionCode, 1);
    RoadSegment twoWay = Piece(p, north, 2);
    twoWay.Reverse();
    EXPECT_EQ(twoWay.directionCode, 2);

    // SameAs compares the id and both ends in their order, and leaves the direction code out:
    // codes 0 and 3 are still the same piece.
    EXPECT_TRUE(Piece(p, north).SameAs(Piece(p, north, 3)));
    EXPECT_FALSE(Piece(p, north).SameAs(Piece(north, p)));
    RoadSegment other = Piece(p, north);
    other.id = 8;
    EXPECT_FALSE(Piece(p, north).SameAs(other));
}

// The heading difference is the smaller arc, the same in both orders and at most 180; 360 and 0
// are one heading.
TEST(MatcherGeometryTest, HeadingDifferenceAndNullPosition) {
    EXPECT_EQ(HeadingDifference(350, 10), 20);
    EXPECT_EQ(HeadingDifference(10, 350), 20);
    EXPECT_EQ(HeadingDifference(0, 180), 180);
    EXPECT_EQ(HeadingDifference(360, 0), 0);

    EXPECT_TRUE(IsNullPosition(GeoPoint{0.5f, 0.5f}));
    // -0.9 counts as zero whole degrees, so the fraction is cut towards zero; rounding down would
    // give -1.
    EXPECT_TRUE(IsNullPosition(GeoPoint{-0.9f, 0.2f}));
    EXPECT_TRUE(IsNullPosition(GeoPoint{360.5f, 90.2f}));
    // Both coordinates must be null; one alone is not enough.
    EXPECT_FALSE(IsNullPosition(GeoPoint{10.5f, 0.5f}));
    EXPECT_FALSE(IsNullPosition(GeoPoint{0.5f, 1.5f}));
    // Neither 1e30 nor NaN fits an integer, and converting them is undefined in C++, so they have
    // to be sorted out before any cut to whole degrees.
    EXPECT_FALSE(IsNullPosition(GeoPoint{1e30f, 0.0f}));
    EXPECT_FALSE(IsNullPosition(GeoPoint{std::nanf(""), 0.0f}));
}

class AreaMetricTest : public MetricTest {};

// The fixture's reset puts the initial rectangle back, so the result does not depend on which
// tests ran before.
TEST_F(AreaMetricTest, MeasuresInMetresBeforeTheFirstLoad) {
    // The initial rectangle is a 400 m square at (0, 0).
    const GeoPoint q = Moved(GeoPoint{}, 0.0f, 100.0f);
    EXPECT_NEAR(AreaDistance(GeoPoint{}, q), 100.0f, 0.1f);
    EXPECT_EQ(AreaMetric::Instance().GetScale(), 400);
}

TEST_F(AreaMetricTest, ScalesByTheAreaAndFallsBackOnAFlatRectangle) {
    UseAreaAt(kOrigin);
    // The square reaches 200 m to each side, so its 400 m match the scale and distances come out
    // in true metres: 30 and 40 give 50.
    EXPECT_NEAR(AreaDistance(kOrigin, Moved(kOrigin, 30.0f, 40.0f)), 50.0f, 0.1f);
    // A second load attempt measures with a larger square but the same scale.
    AreaMetric::Instance().SetRect(AreaBoundsAround(kOrigin, 400));
    // The square is now 800 m wide while the scale is still 400, so 100 m measure as 100 * 400 /
    // 800 = 50.
    EXPECT_NEAR(AreaDistance(kOrigin, Moved(kOrigin, 0.0f, 100.0f)), 50.0f, 0.1f);

    // These rectangles have no extent in one direction or in both. Scaling by such a side would
    // divide by zero, so the distance comes from GeoDistanceFlat instead.
    for (const GeoRect& flat : {GeoRect{1.5f, 1.5f, 1.5f, 1.51f}, GeoRect{1.5f, 1.5f, 1.51f, 1.5f}, GeoRect{}}) {
        AreaMetric::Instance().SetRect(flat);
        const GeoPoint q = Moved(kOrigin, 30.0f, 40.0f);
        EXPECT_FLOAT_EQ(AreaDistance(kOrigin, q), static_cast<float>(GeoDistanceFlat(kOrigin, q.x, q.y)));
    }
}

TEST_F(AreaMetricTest, DistanceToASegmentIsToItsClosestPoint) {
    UseAreaAt(kOrigin);
    // Runs 100 m from west to east, 20 m north of the origin, so the closest point to the origin
    // is its middle.
    const RoadSegment s = Piece(Moved(kOrigin, -50.0f, 20.0f), Moved(kOrigin, 50.0f, 20.0f));
    EXPECT_NEAR(AreaDistanceToSegment(kOrigin, s), 20.0f, 0.05f);
    // Beyond the end: to the end point.
    EXPECT_NEAR(AreaDistanceToSegment(Moved(kOrigin, 80.0f, 20.0f), s), 30.0f, 0.05f);
    // A piece without length.
    const RoadSegment dot = Piece(Moved(kOrigin, 0.0f, 10.0f), Moved(kOrigin, 0.0f, 10.0f));
    // Projecting onto a piece of zero length would divide by zero; the distance is that to its
    // single point.
    EXPECT_NEAR(AreaDistanceToSegment(kOrigin, dot), 10.0f, 0.05f);
}

}  // namespace
}  // namespace matcher_test
