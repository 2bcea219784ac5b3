#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/addressdb/streetquery/PolylineSampler.h"
#include "platform/debug/DebugOutput.h"

namespace {

// 100 m due north from the equator's zero meridian.
const std::vector<GeoPoint> kHundredMetres{{0.0f, 0.0f}, {0.0f, static_cast<float>(100 * 8.998238627e-06)}};

TEST(PolylineSamplerTest, CentresOfEqualPiecesAlongAStraightLine) {
    PolylineSampler sampler;
    sampler.SetPoints(kHundredMetres);
    EXPECT_NEAR(sampler.GetLength(), 100.0, 0.01);
    sampler.Divide(4);
    const std::vector<LocalPoint>& divided = sampler.GetDivided();
    ASSERT_EQ(divided.size(), 4u);
    // The origin is the line's middle point (its end, for two points): -100 m is the start.
    const double expected[] = {12.5, 37.5, 62.5, 87.5};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(divided[i].first, 0.0, 1e-4) << i;
        EXPECT_NEAR(divided[i].second + 100.0, expected[i], 0.01) << i;
    }
    std::vector<GeoPoint> out{{5.0f, 5.0f}};
    sampler.Sample(4, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[1].y, 37.5 * 8.998238627e-06, 1e-7);
    EXPECT_NEAR(out[1].x, 0.0, 1e-7);
}

TEST(PolylineSamplerTest, BendsAreFollowed) {
    // 30 m east, then 30 m north: the middle of two pieces lies at the bend's sides.
    const float d = static_cast<float>(30 * 8.998238627e-06);
    PolylineSampler sampler;
    sampler.SetPoints({{0.0f, 0.0f}, {d, 0.0f}, {d, d}});
    sampler.Divide(2);
    ASSERT_EQ(sampler.GetDivided().size(), 2u);
    // Origin (point 1) is the bend: 15 m before it and 15 m after it.
    EXPECT_NEAR(sampler.GetDivided()[0].first, -15.0, 0.01);
    EXPECT_NEAR(sampler.GetDivided()[1].second, 15.0, 0.01);
}

TEST(PolylineSamplerTest, NothingForNoCountZeroLengthOrOnePoint) {
    std::vector<GeoPoint> out;
    PolylineSampler sampler;
    sampler.SetPoints(kHundredMetres);
    sampler.Sample(0, out);
    EXPECT_TRUE(out.empty());
    sampler.Sample(-3, out);
    EXPECT_TRUE(out.empty());
    PolylineSampler still;
    still.SetPoints({{1.0f, 1.0f}, {1.0f, 1.0f}});
    still.Sample(3, out);
    EXPECT_TRUE(out.empty());
    PolylineSampler single;
    single.SetPoints({{1.0f, 1.0f}});
    single.Sample(1, out);
    EXPECT_TRUE(out.empty());
}

TEST(PolylineSamplerTest, ProjectedPointsGoToTheDebugOutput) {
    platform::ClearDebugOutput();
    PolylineSampler sampler;
    sampler.SetPoints(kHundredMetres);
    const std::vector<std::wstring> lines = platform::DebugOutputLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"ShapePoints");
    EXPECT_EQ(lines[1], L"Shape 0  x = 0.000 , y = -100.000 \n ");
    EXPECT_EQ(lines[2], L"Shape 1  x = 0.000 , y = 0.000 \n ");
}

}  // namespace
