#include "foundation/geo/NearestPolylinePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/geo/PlanarGeometry.h"

namespace {

TEST(NearestPolylinePointTest, PlacesTheMarkerOnTheLine) {
    const struct {
        const char* name;
        std::vector<GeoPoint> line;
        GeoPoint p;
        GeoPoint expected;
    } cases[] = {
        {"empty line gives p", {}, {3, 4}, {3, 4}},
        {"one vertex, far away", {{1, 2}}, {100, -80}, {1, 2}},
        {"behind the first vertex", {{0, 0}, {1, 0}}, {-1, 0}, {0.5f, 0}},
        {"beyond the last of three", {{0, 0}, {1, 0}, {2, 0}}, {5, 0}, {1.5f, 0}},
        {"beside an inner vertex", {{0, 0}, {1, 0}, {1, 1}}, {2, -1}, {1, 0}},
        {"inside a segment", {{0, 0}, {2, 0}, {2, 2}}, {1, 0.001f}, {1, 0}},
        // (0, 0)-(1, 0) and (1, 0)-(2, 0) both reach (1, 0) from above it: the first segment's
        // point is kept, and it is the inner vertex.
        {"tie on a shared vertex", {{0, 0}, {1, 0}, {2, 0}}, {1, 1}, {1, 0}},
        // The two sides of a U are equally near p: the earlier side's point wins.
        {"tie between segments", {{-1, 1}, {-1, -3}, {1, -3}, {1, 1}}, {0, 0}, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GeoPoint q = NearestPolylinePoint(c.p, c.line);
        EXPECT_FLOAT_EQ(q.x, c.expected.x);
        EXPECT_FLOAT_EQ(q.y, c.expected.y);
    }
}

TEST(NearestPolylinePointTest, DegenerateLinesGiveTheirPoint) {
    // Equal vertices make zero-length segments throughout: no division by zero.
    const std::vector<GeoPoint> same(100000, GeoPoint{7.5f, 48.25f});
    const GeoPoint q = NearestPolylinePoint({0, 0}, same);
    EXPECT_EQ(q, (GeoPoint{7.5f, 48.25f}));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const GeoPoint fromNan = NearestPolylinePoint({nan, nan}, std::vector<GeoPoint>{{0, 0}, {2, 0}});
    EXPECT_EQ(fromNan, (GeoPoint{1, 0})) << "no distance is nearer than NaN: the first segment's middle";
}

TEST(NearestPolylinePointTest, AddPointsAddsCoordinates) {
    EXPECT_EQ(AddPoints(GeoPoint{1.5f, -2}, GeoPoint{0.25f, 3}), (GeoPoint{1.75f, 1}));
}

}  // namespace
