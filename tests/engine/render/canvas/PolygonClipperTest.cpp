/*
 * Tests clipping of polygons and polylines to a rectangle, with the closed flag choosing between
 * the two. The cases cover input that leaves nothing, a polygon larger than the rectangle, lines
 * that cross an edge, and an output much longer than its input. Expected points are exact,
 * including the truncation of crossings to whole units.
 */
#include "engine/render/canvas/PolygonClipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Copies the result into a vector, so that it can be compared with a list of points and sorted.
std::vector<ViewPoint> Clipped(PolygonClipper& clipper, const std::vector<ViewPoint>& points, bool closed) {
    const auto out = clipper.Clip(points, closed);
    return {out.begin(), out.end()};
}

TEST(PolygonClipperTest, TooFewOrOutsidePointsGiveNothing) {
    PolygonClipper clipper;
    clipper.SetRect(ClipRect{0, 0, 1000, 1000});
    struct Case {
        const char* what;
        std::vector<ViewPoint> points;
        bool closed;
    };
    // The single point and the two-point polygon lie inside the rectangle, so they are refused for
    // their number of points and not for their position.
    const Case cases[] = {
        {"polyline of one point", {{500, 500}}, false},
        {"polygon of two points", {{100, 100}, {900, 900}}, true},
        {"polygon wholly outside", {{2000, 2000}, {3000, 2000}, {3000, 3000}}, true},
        {"polyline wholly outside", {{-500, -500}, {-500, 3000}}, false},
        {"empty", {}, true},
    };
    for (const Case& c : cases) EXPECT_TRUE(Clipped(clipper, c.points, c.closed).empty()) << c.what;
}

TEST(PolygonClipperTest, APolygonEnclosingTheRectangleBecomesTheRectangle) {
    PolygonClipper clipper;
    clipper.SetRect(ClipRect{-1000, -1000, 33000, 25000});
    const auto out = Clipped(clipper, {{-50000, -50000}, {90000, -50000}, {90000, 90000}, {-50000, 90000}}, true);
    std::vector<ViewPoint> sorted = out;
    // Sorting by x and then y leaves open at which corner the result starts and which way round it
    // runs. Comparing whole lists still catches a repeated corner.
    std::sort(sorted.begin(), sorted.end(), [](ViewPoint a, ViewPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(sorted, (std::vector<ViewPoint>{{-1000, -1000}, {-1000, 25000}, {33000, -1000}, {33000, 25000}}));
}

TEST(PolygonClipperTest, ALineLeavingAndComingBackRunsAlongTheEdge) {
    PolygonClipper clipper;
    // The top edge is y = -1000. In the first case the line meets it at x = 5000 and x = 8000, and
    // those two crossings replace the two points outside.
    clipper.SetRect(ClipRect{-1000, -1000, 11000, 11000});
    // Up out of the top, across, and down again; and a slanted exit cut with 8.24 fractions.
    EXPECT_EQ(Clipped(clipper, {{5000, 5000}, {5000, -5000}, {8000, -5000}, {8000, 5000}}, false),
              (std::vector<ViewPoint>{{5000, 5000}, {5000, -1000}, {8000, -1000}, {8000, 5000}}));
    // t = 1/3 as an 8.24 fraction, truncated: the crossing lands just short of 1000.
    EXPECT_EQ(Clipped(clipper, {{0, 0}, {3000, -3000}}, false), (std::vector<ViewPoint>{{0, 0}, {999, -1000}}));
    // A point exactly on an edge is inside.
    EXPECT_EQ(Clipped(clipper, {{-1000, 0}, {-1000, 500}}, false), (std::vector<ViewPoint>{{-1000, 0}, {-1000, 500}}));
}

TEST(PolygonClipperTest, ClippingThatMultipliesTheVerticesPastSixteenBitsKeepsThemAll) {
    // A comb whose 30,000 teeth poke out of the top: each tooth becomes its base and two
    // crossings, 90,002 points in all.
    constexpr int32_t kTeeth = 30000;
    // The input has 2 * 30000 + 2 = 60,002 points, which 16 bits can still count; only the output
    // goes beyond 65,535.
    std::vector<ViewPoint> comb;
    for (int32_t i = 0; i < kTeeth; ++i) {
        comb.push_back({10 + 20 * i, 500000});
        comb.push_back({20 + 20 * i, -1000});
    }
    // These two points close the comb inside the rectangle and pass through unchanged. They are
    // the + 2 in the expected size.
    comb.push_back({20 * kTeeth + 20, 900000});
    comb.push_back({0, 900000});
    PolygonClipper clipper;
    // Only the tips at y = -1000 are outside. The largest x is 600,020, well short of the right
    // edge.
    clipper.SetRect(ClipRect{0, 0, 1000000, 1000000});
    const auto out = clipper.Clip(comb, true);
    ASSERT_EQ(out.size(), 3u * kTeeth + 2);
    // out[0] is the first base, (10, 500000), and this is where the edge to the first tip crosses
    // y = 0.
    EXPECT_EQ(out[1], (ViewPoint{10 + 9, 0}) /* 10 + 10 * 500000 / 501000, truncated */);
    for (const ViewPoint p : out) {
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.x, 1000000);
    }
}

}  // namespace
