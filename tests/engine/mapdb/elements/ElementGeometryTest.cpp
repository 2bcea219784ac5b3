#include <gtest/gtest.h>

#include <vector>

#include "engine/mapdb/elements/ElementGeometry.h"

namespace {

TEST(ElementGeometryTest, PolylineOfSixPointsWithByteDeltas) {
    // Header 0x0019: 6 points, 1-byte deltas; first point (100, -2); deltas 0x05 (-2) and
    // 0x04 (+2).
    const std::vector<uint8_t> page = {0x19, 0x00, 100,  0,    0,    0xFE, 0xFF, 0xFF, 0x05, 0x04,
                                       0x04, 0x05, 0x00, 0x00, 0x02, 0x03, 0x05, 0x04, 0xAA};
    ElementGeometryInfo info;
    ASSERT_TRUE(MeasureElementGeometry(page.data(), static_cast<uint32_t>(page.size()), 0, false, info));
    EXPECT_EQ(info.pointCount, 6u);
    EXPECT_EQ(info.length, 18u);
    GeoPointMicro points[6];
    uint32_t decoded = 0;
    GeoRectMicro rect;
    ASSERT_TRUE(DecodeElementGeometry(page.data(), 18, 0, false, 0, 500, points, decoded, rect));
    ASSERT_EQ(decoded, 6u);
    const GeoPointMicro expected[6] = {{1000, -20}, {980, 0}, {1000, -20}, {1000, -20}, {1010, -30}, {990, -10}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(points[i], expected[i]) << i;
    EXPECT_EQ(rect, (GeoRectMicro{980, -30, 1010, 0}));
    // One byte short of its 18.
    EXPECT_FALSE(DecodeElementGeometry(page.data(), 17, 0, false, 0, 500, points, decoded, rect));
}

TEST(ElementGeometryTest, DeltasAndCoordinates) {
    EXPECT_EQ(DecodeElementDelta(0x05), -2);
    EXPECT_EQ(DecodeElementDelta(0x04), 2);
    EXPECT_EQ(DecodeElementDelta(0), 0);
    EXPECT_EQ(DecodeElementDelta(0xFFFFFF), -0x7FFFFF);
    EXPECT_EQ(DecodeElementX(0x800000, 0), -0x800000);
    EXPECT_EQ(DecodeElementX(0x800000, 7), 0x800000);
    EXPECT_EQ(DecodeElementX(16, 1), static_cast<int32_t>(0xFF000010u));
    EXPECT_EQ(DecodeElementY(0xFFFFFF), -1);
}

TEST(ElementGeometryTest, MaxPointsLimitsDecodingNotTheCheck) {
    // 4 points of zero-width deltas: all equal to the first.
    const std::vector<uint8_t> page = {0x10, 0x00, 1, 0, 0, 2, 0, 0};
    GeoPointMicro points[2];
    uint32_t decoded = 0;
    GeoRectMicro rect;
    ASSERT_TRUE(DecodeElementGeometry(page.data(), 8, 0, false, 0, 2, points, decoded, rect));
    EXPECT_EQ(decoded, 2u);
    EXPECT_EQ(points[1], (GeoPointMicro{10, 20}));
    // An offset at the end of the valid bytes, or past it.
    EXPECT_FALSE(DecodeElementGeometry(page.data(), 8, 8, true, 0, 2, points, decoded, rect));
    EXPECT_FALSE(DecodeElementGeometry(page.data(), 8, 100, true, 0, 2, points, decoded, rect));
    EXPECT_TRUE(DecodeElementGeometry(page.data(), 8, 2, true, 0, 2, points, decoded, rect));
    EXPECT_EQ(decoded, 1u);
}

}  // namespace
