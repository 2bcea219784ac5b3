/*
 * Checks the kit's 16.16 matrix and vector helpers by turning unit axes and comparing the results
 * within a few raw units, since fixed-point sines and products round.
 */
#include "platform/kit/KitMath.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/FixedTrig.h"

using kit::KitMath;
using kit::KitMatrix;
using kit::KitVector;

namespace {
// The tolerance is in raw units for each component: 2 means 2 / 65536, about 0.00003.
void ExpectNear(const KitVector& v, const KitVector& expected, int32_t tolerance) {
    for (int i = 0; i < 3; ++i) EXPECT_LE(std::abs(v[i] - expected[i]), tolerance) << "component " << i;
}
void ExpectNear(const KitMatrix& m, const KitMatrix& expected, int32_t tolerance) {
    for (int i = 0; i < 9; ++i) EXPECT_LE(std::abs(m[i] - expected[i]), tolerance) << "element " << i;
}
}  // namespace

TEST(KitMathTest, RotationFromAnglesTurnsYOntoZ) {
    const KitMatrix m = KitMath::RotationFromAngles(gfx::kFixedPiHalf, 0, 0);
    ExpectNear(KitMath::Apply(m, KitVector{0, 0x10000, 0}), KitVector{0, 0, 0x10000}, 2);
    // Rx(a) Ry(b) Rz(c): about z first.
    const KitMatrix z = KitMath::RotationFromAngles(0, 0, gfx::kFixedPiHalf);
    ExpectNear(KitMath::Apply(z, KitVector{0x10000, 0, 0}), KitVector{0, 0x10000, 0}, 2);
    // The z turn takes x to y, then the x turn takes y to z. In the other order x would stay put
    // first and end on y.
    const KitMatrix both = KitMath::RotationFromAngles(gfx::kFixedPiHalf, 0, gfx::kFixedPiHalf);
    ExpectNear(KitMath::Apply(both, KitVector{0x10000, 0, 0}), KitVector{0, 0, 0x10000}, 2);
}

TEST(KitMathTest, RotationAboutAnAxis) {
    ExpectNear(KitMath::RotationFromAxis(KitVector{0x10000, 0, 0}, gfx::kFixedPi),
               KitMatrix{0x10000, 0, 0, 0, -0x10000, 0, 0, 0, -0x10000}, 2);
    // A long axis is made unit first.
    ExpectNear(KitMath::RotationFromAxis(KitVector{0, 0, 5 << 16}, gfx::kFixedPiHalf),
               KitMath::RotationFromAngles(0, 0, gfx::kFixedPiHalf), 2);
}

TEST(KitMathTest, TransposeProductAndUnitVector) {
    const KitMatrix r = KitMath::RotationFromAngles(30000, -20000, 45000);
    // A rotation's transpose is its inverse, so the product is the identity but for rounding.
    ExpectNear(KitMath::Product(r, KitMath::Transpose(r)), KitMath::Identity(), 4);
    EXPECT_EQ(KitMath::Transpose(KitMatrix{1, 2, 3, 4, 5, 6, 7, 8, 9}), (KitMatrix{1, 4, 7, 2, 5, 8, 3, 6, 9}));
    // A zero vector has no direction; the x axis is returned in place of a division by zero.
    EXPECT_EQ(KitMath::UnitVector(KitVector{0, 0, 0}), (KitVector{0x10000, 0, 0}));
    // Length 5 gives 0.6 and 0.8, or 39321.6 and 52428.8 raw, so the results are rounded to
    // nearest and not cut off.
    EXPECT_EQ(KitMath::UnitVector(KitVector{3 << 16, 0, 4 << 16}), (KitVector{39322, 0, 52429}));
}
