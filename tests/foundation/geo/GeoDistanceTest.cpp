#include "foundation/geo/GeoDistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/geo/GeoConstants.h"
#include "foundation/geo/GeoOffset.h"

namespace {

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

TEST(GeoConstantsTest, FloatConstantsHaveTheirBits) {
    EXPECT_EQ(Bits(kDegToRadF), 0x3C8EFA35u);
    EXPECT_EQ(Bits(kRadToDegF), 0x42652EE2u);
    EXPECT_EQ(Bits(kLatDegreesPerMetre), 0x3716F724u);
}

TEST(GeoDistanceTest, OneDegreeOfLatitudeIsRadiusTimesConstant) {
    // Within the precision of acos near 1.
    EXPECT_NEAR(GeoDistance(0, 0, 0, 1), 6367444.0 * 0.017453292519944444, 1e-6);
    EXPECT_NEAR(GeoDistanceNear(0, 0, 0, 1), 6367444.0 * 0.017453292519944444, 1e-3);
}

TEST(GeoDistanceTest, PointToItselfIsZeroEvenWhenCosineRoundsAboveOne) {
    const double points[][2] = {{0, 0}, {13.4, 52.5}, {-73.98, 40.75}, {179.9, -89.9}, {8.4567895, 47.123456}};
    for (const auto& p : points) {
        EXPECT_EQ(GeoDistance(p[0], p[1], p[0], p[1]), 0.0) << p[0] << "," << p[1];
        EXPECT_EQ(GeoDistanceNear(p[0], p[1], p[0], p[1]), 0.0) << p[0] << "," << p[1];
    }
}

TEST(GeoDistanceTest, NearFormAgreesOnRegionalDistances) {
    const double far = GeoDistance(13.4, 52.5, 11.58, 48.14);  // about 500 km
    EXPECT_NEAR(GeoDistanceNear(13.4, 52.5, 11.58, 48.14), far, 1e-3);
    EXPECT_NEAR(far, 504000, 3000);
    // Short distances: the great-circle acos loses precision, the near form keeps it.
    const double near = GeoDistanceNear(13.4, 52.5, 13.4 + 1e-5, 52.5);
    EXPECT_NEAR(near, 1e-5 * kDegToRad * std::cos(52.5 * kDegToRad) * kEarthRadius, 0.02);
}

TEST(GeoDistanceTest, FlatDistanceMatchesSphereOverShortRanges) {
    const GeoPoint p{13.4f, 52.5f};
    EXPECT_EQ(GeoDistanceFlat(p, 13.4f, 52.5f), 0.0);
    EXPECT_NEAR(GeoDistanceFlat(p, 13.41f, 52.51f), GeoDistance(13.4f, 52.5f, 13.41f, 52.51f), 1.0);
}

TEST(GeoBearingTest, CompassDirections) {
    const GeoPoint from{10.0f, 50.0f};
    const struct {
        GeoPoint to;
        double bearing;
    } cases[] = {
        {{10.01f, 50.0f}, 90.0}, {{10.0f, 49.99f}, 180.0}, {{9.99f, 50.0f}, 270.0},
        {{10.0f, 50.01f}, 0.0},  {{10.0f, 50.0f}, 0.0},
    };
    for (const auto& c : cases) {
        const double b = GeoBearing(from, c.to);
        // The float latitude difference against the double flat distance leaves the
        // arcsine a little short of 90 degrees on the meridian.
        EXPECT_NEAR(b, c.bearing, 0.02) << c.to.x << "," << c.to.y;
    }
    EXPECT_NEAR(GeoBearing(from, GeoPoint{10.01f, 50.01f}), 90.0 - 57.3, 1.0);  // north-east
    EXPECT_NEAR(GeoBearing(from, GeoPoint{9.99f, 49.99f}), 270.0 - 57.3, 1.0);  // south-west
}

TEST(GeoOffsetTest, ThousandMetresNorthAddsAboutNineThousandthsOfADegree) {
    float lon = 0, lat = 0;
    GeoOffsetPoint(10.0f, 50.0f, 0, 1000, lon, lat);
    EXPECT_FLOAT_EQ(lon, 10.0f);
    EXPECT_NEAR(lat - 50.0f, 0.008998, 2e-5);  // the radian round trip costs float precision

    GeoOffsetPointOf(GeoPoint{10.0f, 50.0f}, 0, 1000, lon, lat);
    EXPECT_FLOAT_EQ(lat, 1000.0f * 8.998238627e-06f + 50.0f);
    const GeoPoint moved = GeoOffsetPointF(GeoPoint{10.0f, 50.0f}, 0.0f, 1000.0f);
    EXPECT_FLOAT_EQ(moved.y, lat);
}

TEST(GeoOffsetTest, EastOffsetIsOneKilometreOnTheSphere) {
    float lon = 0, lat = 0;
    GeoOffsetPointOf(GeoPoint{10.0f, 50.0f}, 1000, 0, lon, lat);
    EXPECT_FLOAT_EQ(lat, 50.0f);
    EXPECT_NEAR(GeoDistanceFlat(GeoPoint{10.0f, 50.0f}, lon, lat), 1000.0, 1.0);
}

TEST(GeoOffsetTest, RectAroundIsSymmetric) {
    const GeoRect r = GeoRectAround(GeoPoint{10.0f, 50.0f}, 500);
    EXPECT_LT(r.x0, 10.0f);
    EXPECT_GT(r.x1, 10.0f);
    EXPECT_NEAR((r.x0 + r.x1) / 2, 10.0f, 1e-5);
    EXPECT_NEAR(r.y1 - 50.0f, 500 * 8.998238627e-06, 1e-5);
    EXPECT_NEAR(50.0f - r.y0, 500 * 8.998238627e-06, 1e-5);
}

TEST(GeoViewDistanceTest, ScalesEachAxisByTheView) {
    const GeoRect view{10.0f, 50.0f, 11.0f, 52.0f};
    // 0.3 of the width of 100 and 0.2 of the height of 200.
    EXPECT_NEAR(GeoViewDistance(GeoPoint{10.0f, 50.0f}, 10.3f, 50.4f, view, 100.0f, 200.0f), 50.0f, 1e-3);
}

}  // namespace
