/*
 * Pins 16.16 fixed-point multiply, divide, sine and cosine, first to exact integers and then to
 * the double-precision library functions, with 0x10000 standing for 1.0 and angles in radians.
 */
#include "platform/gfx/FixedTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/gfx/Fixed16.h"

using namespace gfx;

TEST(Fixed16Test, ProductsAndQuotientsTruncateLikeThe64BitForms) {
    EXPECT_EQ(Mul16(0x18000, 0x20000), 0x30000);
    EXPECT_EQ(Mul16(-0x10000, 0x8000), -0x8000);
    EXPECT_EQ(Mul16(-1, 1), -1);  // arithmetic shift: floor, not toward zero
    EXPECT_EQ(Div16(0x30000, 0x20000), 0x18000);
    EXPECT_EQ(Div16(-0x10000, 0x30000), -21845);  // truncated toward zero
    // The numerator widened by 16 bits is 2^32, past 32 bits before the division; the quotient
    // 1431655765 fits int32_t again.
    EXPECT_EQ(Div16(0x10000, 3), 1431655765);
}

TEST(FixedTrigTest, ExactAtTheQuarterTurnsInBothDirections) {
    struct Case {
        int32_t angle;
        int32_t sine, cosine;
    };
    // These rows allow no tolerance, although pi has no exact 16.16 value.
    const Case cases[] = {
        {0, 0, 0x10000},
        {kFixedPiHalf, 0x10000, 0},
        {kFixedPi, 0, -0x10000},
        {kFixedThreePiHalf, -0x10000, 0},
        {kFixedTwoPi, 0, 0x10000},
        {-kFixedPiHalf, -0x10000, 0},
        {-kFixedPi, 0, -0x10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedSin(c.angle), c.sine) << c.angle;
        EXPECT_EQ(FixedCos(c.angle), c.cosine) << c.angle;
    }
}

TEST(FixedTrigTest, WithinOneUnitOverTenThousandAngles) {
    // From -4pi to 4pi in uneven steps.
    for (int i = 0; i < 10000; ++i) {
        // The i % 7 term makes steps of 165 and, when it wraps, 158 units.
        const int32_t angle = -823550 + i * 164 + (i % 7);
        const double x = angle / 65536.0;
        const double s = std::sin(x) * 65536.0, c = std::cos(x) * 65536.0;
        ASSERT_LE(std::abs(FixedSin(angle) - s), 1.0) << angle;
        ASSERT_LE(std::abs(FixedCos(angle) - c), 1.0) << angle;
    }
}
