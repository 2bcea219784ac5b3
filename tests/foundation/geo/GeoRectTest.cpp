#include "foundation/geo/GeoRect.h"

#include <gtest/gtest.h>

#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/IntegerGeometry.h"

namespace {

TEST(GeoRectTest, CenterAndInflate) {
    GeoRect r{10, 48, 12, 50};
    EXPECT_EQ(r.Center(), (GeoPoint{11, 49}));
    r.Inflate(1, 1);
    EXPECT_EQ(r, (GeoRect{9, 47, 13, 51}));
    r.Inflate(-2, -0.5f);
    EXPECT_EQ(r, (GeoRect{11, 47.5f, 11, 50.5f}));
}

TEST(GeoRectTest, ToMicroDegreesRoundsHalfAwayFromZero) {
    EXPECT_EQ((GeoRect{-0.0000004f, 0, 0.0000006f, 180}.ToMicroDegrees()), (GeoRectMicro{0, 0, 1, 180000000}));
    EXPECT_EQ((GeoRect{-0.0000006f, 8.4567895f, -180, -90}.ToMicroDegrees()),
              (GeoRectMicro{-1, 8456790, -180000000, -90000000}));
}

TEST(GeoRectTest, IntersectsCountsTouchingEdges) {
    const GeoRect r{10, 48, 12, 50};
    struct Case {
        GeoRect other;
        bool expected;
    } const cases[] = {
        {{11, 49, 11.5f, 49.5f}, true},  // inside
        {{9, 47, 13, 51}, true},         // around
        {{12, 50, 14, 52}, true},        // corner touch
        {{8, 49, 10, 49}, true},         // edge touch, zero height
        {{12.001f, 48, 13, 50}, false},  // right of it
        {{10, 50.5f, 12, 51}, false},    // above it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Intersects(c.other), c.expected) << c.other.x0 << "," << c.other.y0;
        EXPECT_EQ(c.other.Intersects(r), c.expected);
    }
}

TEST(GeoRectTest, IsZeroOnlyWhenAllFourAre) {
    EXPECT_TRUE(GeoRect{}.IsZero());
    EXPECT_TRUE((GeoRect{-0.0f, 0, 0, 0}.IsNull()));
    EXPECT_FALSE((GeoRect{0, 0, 0, 1e-30f}.IsZero()));
}

TEST(GeoRectMicroTest, CenterTruncatesTowardZeroAndConvertsBack) {
    EXPECT_EQ((GeoRectMicro{-3, 0, 0, 0}.Center()), (GeoPointMicro{-1, 0}));
    EXPECT_EQ((GeoRectMicro{179999999, 89999999, 180000000, 90000000}.Center()), (GeoPointMicro{179999999, 89999999}));
    const GeoPoint p = GeoPointMicro{13400000, 52500000}.ToGeoPoint();
    EXPECT_EQ(p, (GeoPoint{13.4f, 52.5f}));
    EXPECT_EQ((GeoRectMicro{13400000, 52500000, -1000000, 0}.ToGeoRect()), (GeoRect{13.4f, 52.5f, -1.0f, 0.0f}));
}

TEST(IntegerGeometryTest, RectangleAndPointHelpers) {
    ScreenRect s{5, 8, 1, 2};
    NormalizeRect(s);
    EXPECT_EQ(s, (ScreenRect{1, 2, 5, 8}));
    NormalizeRect(s);
    EXPECT_EQ(s, (ScreenRect{1, 2, 5, 8}));
    OffsetRect(s, ScreenPoint{10, -2});
    EXPECT_EQ(s, (ScreenRect{11, 0, 15, 6}));

    GeoRectMicro m{0, 0, 100, 50};
    InflateRect(m, GeoPointMicro{-10, 0});
    EXPECT_EQ(m, (GeoRectMicro{10, 0, 90, 50}));
    GeoRectMicro flipped{5, 8, 1, 2};
    NormalizeRect(flipped);
    EXPECT_EQ(flipped, (GeoRectMicro{1, 2, 5, 8}));

    EXPECT_EQ(AddPoints(ScreenPoint{1, 2}, ScreenPoint{3, -4}), (ScreenPoint{4, -2}));
    EXPECT_EQ(PointDistanceSquared(ScreenPoint{0, 0}, ScreenPoint{3, 4}), 25.0);
    // Differences in double: no 32-bit overflow.
    EXPECT_EQ(PointDistanceSquared(MakePoint(-2000000000, 0), MakePoint(2000000000, 0)), 1.6e19);
}

TEST(GeoRectTest, ExtendWidensOnlyWhereThePointLiesOutside) {
    GeoRect r{1.0f, 2.0f, 1.0f, 2.0f};
    r.Extend(GeoPoint{3.0f, 1.5f});
    EXPECT_EQ(r, (GeoRect{1.0f, 1.5f, 3.0f, 2.0f}));
    r.Extend(GeoPoint{2.0f, 1.8f});  // inside: unchanged
    EXPECT_EQ(r, (GeoRect{1.0f, 1.5f, 3.0f, 2.0f}));
    r.Extend(GeoPoint{-1.0f, 4.0f});
    EXPECT_EQ(r, (GeoRect{-1.0f, 1.5f, 3.0f, 4.0f}));
}

}  // namespace

TEST(GeoRectTest, UniteTakesTheOuterEdgesOfBoth) {
    GeoRect r{10.0f, 50.0f, 10.0f, 50.0f};
    r.Unite(GeoRect{9.5f, 50.2f, 10.2f, 50.4f});
    EXPECT_EQ(r, (GeoRect{9.5f, 50.0f, 10.2f, 50.4f}));
    r.Unite(GeoRect{9.8f, 50.1f, 10.0f, 50.3f});  // inside: unchanged
    EXPECT_EQ(r, (GeoRect{9.5f, 50.0f, 10.2f, 50.4f}));
}
