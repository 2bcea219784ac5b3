#include "foundation/geo/PlanarGeometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/geo/PolylineLength.h"
#include "foundation/geo/GeoDistance.h"

namespace {

TEST(ClosestPointOnSegmentTest, ProjectsAndClampsToTheEnds) {
    const struct {
        GeoPoint p, a, b, expected;
    } cases[] = {
        {{1, 1}, {0, 0}, {2, 0}, {1, 0}},    // inside
        {{5, 3}, {0, 0}, {2, 0}, {2, 0}},    // beyond B
        {{-5, 3}, {0, 0}, {2, 0}, {0, 0}},   // behind A
        {{7, 7}, {3, 4}, {3, 4}, {3, 4}},    // zero length
        {{0, 2}, {0, 0}, {2, 2}, {1, 1}},    // diagonal
    };
    for (const auto& c : cases) {
        const GeoPoint q = ClosestPointOnSegment(c.p, c.a, c.b);
        EXPECT_FLOAT_EQ(q.x, c.expected.x) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(q.y, c.expected.y) << c.p.x << "," << c.p.y;
    }
}

TEST(ClosestPointOnSegmentTest, SquaredDistance) { EXPECT_FLOAT_EQ(SquaredDistance({1, 2}, {4, 6}), 25.0f); }

TEST(NearestSegmentEndTest, PicksTheSegmentEndIndex) {
    const std::vector<GeoPoint> line{{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    const GeoPoint one{3, 3};
    EXPECT_EQ(NearestSegmentEnd(one, line.data(), line.data() + 1), 0u);
    EXPECT_EQ(NearestSegmentEnd(one, line.data(), line.data()), 0u);
    EXPECT_EQ(NearestSegmentEnd({-5, 0}, line.data(), line.data() + line.size()), 1u);  // behind the start
    EXPECT_EQ(NearestSegmentEnd({11, 5}, line.data(), line.data() + line.size()), 2u);
    EXPECT_EQ(NearestSegmentEnd({15, 11}, line.data(), line.data() + line.size()), 3u);
    // (10, 0)-(10, 10) and (10, 10)-(20, 10) are equally near (10, 10): the later wins.
    EXPECT_EQ(NearestSegmentEnd({11, 9}, line.data(), line.data() + line.size()), 3u);
}

TEST(PolylineLengthTest, BothSidesAddUpToTheTotal) {
    const std::vector<GeoPoint> line{{13.0f, 52.0f}, {13.1f, 52.0f}, {13.1f, 52.1f}, {13.3f, 52.15f}};
    const GeoPoint* b = line.data();
    const GeoPoint* e = b + line.size();
    double total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += GeoDistance(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
    for (GeoPoint p : {GeoPoint{13.05f, 52.01f}, GeoPoint{13.12f, 52.05f}, GeoPoint{13.2f, 52.2f}, GeoPoint{12.0f, 51.0f}}) {
        const double before = PolylineLengthFromStart(p, b, e);
        const double after = PolylineLengthToEnd(p, b, e);
        EXPECT_NEAR(before + after, total, 0.5) << p.x << "," << p.y;
    }
    EXPECT_NEAR(PolylineLengthFromStart({12.0f, 51.0f}, b, e), 0.0, 1e-6);
    EXPECT_NEAR(PolylineLengthToEnd({14.0f, 53.0f}, b, e), 0.0, 1e-6);
}

TEST(PolylineLengthTest, TooShortPolylineHasNoLength) {
    const GeoPoint one{13.0f, 52.0f};
    EXPECT_EQ(PolylineNearestSegment(one, &one, &one + 1), 0u);
    EXPECT_EQ(PolylineLengthToEnd(one, &one, &one + 1), 0.0);
    EXPECT_EQ(PolylineLengthFromStart(one, &one, &one + 1), 0.0);
}

}  // namespace
