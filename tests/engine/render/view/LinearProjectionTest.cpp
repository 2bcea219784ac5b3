/*
 * Checks the flat map projection against hand-worked numbers, along with the helpers that round
 * hundredths of a pixel and saturate conversions to int32. Most projection tests start from one
 * helper that sets scale, centre and screen size, because the divisors behind the transform stay
 * at 1 until all three are known. Results are compared exactly where the arithmetic is integer,
 * and within a unit or two where a rotation sends the point through single precision.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/ScreenRounding.h"

namespace {

// A degree has 1000000 map units, so this is 8 degrees east and 50 degrees north. The latitude
// matters, because it makes the two divisors differ.
constexpr GeoPointMicro kCenter{8000000, 50000000};
constexpr GeoRectMicro kWorld{7000000, 49000000, 9000000, 51000000};

// Screen points are in hundredths of a pixel, so the default 320 x 240 screen has its centre at
// (16000, 12000), the origin of most expected values below.
LinearProjection MakeLinear(double scale = 10.0, int32_t width = 320, int32_t height = 240) {
    LinearProjection projection(kWorld);
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(projection.SetScale(scale));
    projection.SetCenter(kCenter);
    projection.SetScreenSize(width, height);
    return projection;
}

}  // namespace

TEST(LinearProjectionTest, TenMetresPerPixelAtFiftyDegreesNorth) {
    LinearProjection projection = MakeLinear();
    EXPECT_DOUBLE_EQ(projection.GetStoredScale(), 89.97417741108302);
    // 89.97417741 * 256 is 23033.4, and dividing by the cosine of 50 degrees first gives 35833.6.
    // The expected divisors are the whole parts.
    EXPECT_EQ(projection.GetDivisorY(), 23033);
    EXPECT_EQ(projection.GetDivisorX(), 35833);
    // 1000 * 25600 / 35833 is 714.4 and 1000 * 25600 / 23033 is 1111.5. Both are cut to whole
    // hundredths, and y is subtracted because screen rows grow downward while latitude grows
    // upward.
    EXPECT_EQ(projection.GeoToScreen({8001000, 50001000}), (ScreenPoint{16714, 10889}));
    // The way back loses a unit: 714 * 35833 / 25600 is 999.4, which gives 999 to the east and,
    // rounded down, -1000 to the west.
    EXPECT_EQ(projection.ScreenToGeo({16714, 10889}), (GeoPointMicro{8000999, 50000999}));
    // The arithmetic shift rounds toward minus infinity on the far side too.
    EXPECT_EQ(projection.ScreenToGeo({16000 - 714, 12000 + 1111}), (GeoPointMicro{7999000, 49999000}));
    EXPECT_NEAR(projection.GetScale(), 10.0, 1e-12);
}

TEST(LinearProjectionTest, CentreStaysAtTheScreenCentreWhateverTheRotation) {
    for (const double rotation : {0.0, 30.0, 90.0, 180.0, 360.0, -45.5, 1000.0}) {
        LinearProjection projection = MakeLinear();
        projection.SetRotation(rotation);
        EXPECT_EQ(projection.GeoToScreen(kCenter), (ScreenPoint{16000, 12000})) << rotation;
        EXPECT_EQ(projection.ScreenToGeo({16000, 12000}), kCenter) << rotation;
    }
}

TEST(LinearProjectionTest, PositiveRotationTurnsThePictureClockwise) {
    LinearProjection projection = MakeLinear();
    projection.SetRotation(90.0);
    const ScreenPoint east = projection.GeoToScreen({kCenter.x + 1000, kCenter.y});
    EXPECT_NEAR(east.x, 16000, 1);
    EXPECT_NEAR(east.y, 12000 + 714, 1);  // drawn below the centre
    // And back through the backward rotation.
    const GeoPointMicro back = projection.ScreenToGeo(east);
    EXPECT_NEAR(back.x, kCenter.x + 1000, 2);
    EXPECT_NEAR(back.y, kCenter.y, 2);
}

TEST(LinearProjectionTest, OnlyAnExactZeroRotationSkipsTheSinglePrecisionStep) {
    // 30000000 map units east is 21432757 hundredths from the centre: odd and beyond 2^24,
    // so a float cannot hold it.
    const GeoPointMicro far{kCenter.x + 30000000, kCenter.y};
    LinearProjection flat = MakeLinear();
    // The point lies far outside the world bounds, so this also shows that the transform does not
    // clamp to them.
    EXPECT_EQ(flat.GeoToScreen(far), (ScreenPoint{16000 + 21432757, 12000}));
    LinearProjection turned = MakeLinear();
    turned.SetRotation(360.0);
    const ScreenPoint rounded = turned.GeoToScreen(far);
    EXPECT_NE(rounded.x, 16000 + 21432757);
    // Between 2^24 and 2^25 neighbouring floats are 2 apart, hence the tolerance. A full turn
    // leaves the point in place but still takes the float path.
    EXPECT_NEAR(rounded.x, 16000 + 21432757, 2);
}

TEST(LinearProjectionTest, FarPointsKeepTheExactFixedPointQuotient) {
    // The low 32 bits of the int64 transform, for points up to the whole int32 range away.
    const int32_t offsets[] = {1, -1, 999999, -12345677, 2147483647, -2147483647 - 1, 1073741823};
    // The scales run from one where both divisors are held at 1 to one where 256 times the units
    // per pixel exceeds int32 and they saturate.
    for (const double scale : {0.0001, 0.03, 10.0, 12345.6, 1e6}) {
        const LinearProjection projection = MakeLinear(scale);
        for (const int32_t offset : offsets) {
            // The int32 difference from the centre wraps, as the device's did.
            const GeoPointMicro p{static_cast<int32_t>(static_cast<uint32_t>(kCenter.x) + static_cast<uint32_t>(offset)),
                                  static_cast<int32_t>(static_cast<uint32_t>(kCenter.y) + static_cast<uint32_t>(offset))};
            // Unsigned subtraction wraps without undefined behaviour, so the difference is the
            // original offset again even where the point itself wrapped.
            const int64_t dx = static_cast<int32_t>(static_cast<uint32_t>(p.x) - static_cast<uint32_t>(kCenter.x));
            const int64_t dy = static_cast<int32_t>(static_cast<uint32_t>(p.y) - static_cast<uint32_t>(kCenter.y));
            // The quotient is truncated toward zero before the centre is added, so offsets of 1
            // and -1 both give 0 at scale 10. Adding the centre before dividing would round one
            // side differently.
            const int64_t x = dx * 25600 / projection.GetDivisorX() + 16000;
            const int64_t y = 12000 - dy * 25600 / projection.GetDivisorY();
            EXPECT_EQ(projection.GeoToScreen(p), (ScreenPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)}))
                << scale << " " << offset;
        }
    }
}

TEST(LinearProjectionTest, RejectedScalesLeaveTheScale) {
    LinearProjection projection = MakeLinear();
    // NaN needs its own case because every ordered comparison with it is false, so a test for
    // scale <= 0 alone would let it through.
    for (const double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(projection.SetScale(bad)) << bad;
        EXPECT_DOUBLE_EQ(projection.GetStoredScale(), 89.97417741108302);
        EXPECT_EQ(projection.GetDivisorY(), 23033);
    }
}

TEST(LinearProjectionTest, ScalesBelowOneDivisorStepUseDivisorOne) {
    // At this scale 256 times the units per pixel is about 0.23, which would truncate to a divisor
    // of 0. With the floor of 1, one map unit covers 25600 hundredths, or 256 pixels.
    LinearProjection projection = MakeLinear(0.0001);
    EXPECT_EQ(projection.GetDivisorX(), 1);
    EXPECT_EQ(projection.GetDivisorY(), 1);
    EXPECT_EQ(projection.GeoToScreen({kCenter.x + 1, kCenter.y + 1}), (ScreenPoint{16000 + 25600, 12000 - 25600}));
}

TEST(LinearProjectionTest, HugeScalesSaturateTheDivisors) {
    LinearProjection projection = MakeLinear(1e300);
    EXPECT_EQ(projection.GetDivisorY(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(projection.GeoToScreen(kCenter), (ScreenPoint{16000, 12000}));
}

TEST(LinearProjectionTest, DivisorsWaitForScaleCentreAndSize) {
    LinearProjection projection(kWorld);
    EXPECT_TRUE(projection.SetScale(10.0));
    projection.SetCenter(kCenter);
    // Scale and centre alone are not enough: the divisor still has its starting value.
    EXPECT_EQ(projection.GetDivisorY(), 1);
    projection.SetScreenSize(320, 240);
    EXPECT_EQ(projection.GetDivisorY(), 23033);
}

TEST(LinearProjectionTest, IsOnScreenExcludesTheLastColumnAndRow) {
    const LinearProjection projection = MakeLinear();
    struct Case {
        ScreenPoint pixel;
        bool on;
    };
    // These are whole pixels, not hundredths: columns 0 to 319 and rows 0 to 239 count as on
    // screen.
    const Case cases[] = {{{0, 0}, true},     {{319, 239}, true}, {{320, 0}, false},
                          {{0, 240}, false},  {{-1, 5}, false},   {{5, -1}, false}};
    for (const Case& c : cases) EXPECT_EQ(projection.IsOnScreen(c.pixel), c.on) << c.pixel.x << "," << c.pixel.y;
}

TEST(LinearProjectionTest, BoundsAreNormalisedAndClonesIndependent) {
    // The corners are given in reverse order and must come out sorted.
    LinearProjection projection({9000000, 51000000, 7000000, 49000000});
    EXPECT_EQ(projection.GetWorldBounds(), kWorld);
    EXPECT_EQ(projection.GetKind(), kLinearProjectionKind);

    LinearProjection original = MakeLinear();
    original.SetRotation(30.0);
    const auto copy = original.Clone();
    // Moving the original after cloning would show up in the copy if they shared state.
    original.SetCenter({0, 0});
    EXPECT_EQ(copy->GetCenter(), kCenter);
    EXPECT_EQ(copy->GetRotation(), 30.0);
    EXPECT_EQ(copy->GeoToScreen(kCenter), (ScreenPoint{16000, 12000}));
    // The neutral tilt operations of a flat projection.
    EXPECT_FALSE(copy->SetTilt(30));
    EXPECT_EQ(copy->GetHorizonRow(), 0);
    EXPECT_EQ(copy->TiltPoint({5, 7}), (ScreenPoint{5, 7}));
}

TEST(ScreenRoundingTest, HundredthsRoundHalvesAwayFromZero) {
    struct Case {
        int32_t hundredths;
        int32_t pixels;
    };
    // 149 hundredths is below one and a half pixels and gives 1, while 150 is a half and goes
    // outward to 2. Adding 50 to the largest int32 would overflow, so the extremes test that path.
    const Case cases[] = {{149, 1},     {150, 2},     {-150, -2}, {-149, -1},      {0, 0},
                          {49, 0},      {-49, 0},     {2147483647, 21474836},  // saturated, no overflow
                          {std::numeric_limits<int32_t>::min(), -21474836}};
    for (const Case& c : cases) EXPECT_EQ(RoundHundredths(c.hundredths), c.pixels) << c.hundredths;
}

TEST(ScreenRoundingTest, ConversionsToInt32Saturate) {
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(-2.4), -2);
    // Casting an out-of-range double or a NaN to int32 is undefined in C++, so these results have
    // to come from explicit checks.
    EXPECT_EQ(TruncToInt32(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TruncToInt32(-1e20), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TruncToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    // The product, 3000000000, is above the int32 maximum of 2147483647.
    EXPECT_EQ(SaturatingMultiply(30000000, 100), std::numeric_limits<int32_t>::max());
}
