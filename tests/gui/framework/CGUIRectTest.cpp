/*
 * Pins down the 16.16 fixed-point helpers and the rectangle rules built on such coordinates: when
 * a rectangle is valid, and what intersecting or uniting does to its corners and validity.
 */
#include "gui/framework/CGUIRect.h"

#include <gtest/gtest.h>

#include "gui/framework/FixedPoint.h"

namespace {

TEST(FixedPointTest, MultipliesAndDividesThroughSixtyFourBits) {
    // 0x10000 stands for 1.0, so this is 1.5 * 2 = 3.
    EXPECT_EQ(FixMul(0x18000, 0x20000), 0x30000);
    EXPECT_EQ(FixMul(-0x10000, 0x8000), -0x8000);
    EXPECT_EQ(FixDiv(0x30000, 0x20000), 0x18000);
    EXPECT_EQ(FixDiv(0x50000, 0x20000), 0x28000);  // halving an object's width
    // 32767 * 2 does not fit in a signed 16.16 value; the result wraps to -2 rather than
    // saturating.
    EXPECT_EQ(FixMul(0x7FFF0000, 0x20000), static_cast<int32_t>(0xFFFE0000u));  // low 32 bits
}

void ExpectRect(const CGUIRect& r, bool valid, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    EXPECT_EQ(r.IsValid(), valid);
    EXPECT_EQ(r.GetX1(), x1);
    EXPECT_EQ(r.GetY1(), y1);
    EXPECT_EQ(r.GetX2(), x2);
    EXPECT_EQ(r.GetY2(), y2);
}

TEST(CGUIRectTest, ConstructionNormalisesAndValidates) {
    ExpectRect(CGUIRect(), false, 0, 0, 0, 0);
    // Swapped corners are sorted per axis, so x 10..5 becomes 5..10.
    ExpectRect(CGUIRect(10, 10, 5, 20), true, 5, 10, 10, 20);
    // A rectangle constructed with zero width or height is invalid but keeps its corners.
    ExpectRect(CGUIRect(5, 5, 5, 20), false, 5, 5, 5, 20);
    ExpectRect(CGUIRect(0, 30, 10, 10), true, 0, 10, 10, 30);
}

TEST(CGUIRectTest, EdgeSharingRectanglesOverlapWithValidZeroWidthIntersection) {
    CGUIRect left(0, 0, 10, 10);
    const CGUIRect right(10, 0, 20, 10);
    EXPECT_TRUE(left.Overlaps(right));
    EXPECT_TRUE(right.Overlaps(left));
    EXPECT_FALSE(left.Overlaps(CGUIRect(11, 0, 20, 10)));
    EXPECT_FALSE(left.Overlaps(CGUIRect(0, 11, 10, 20)));
    EXPECT_FALSE(left.Overlaps(CGUIRect()));
    // Touching edges count as overlap, so Intersect leaves a valid rectangle of width 0, which the
    // constructor would have called invalid.
    left.Intersect(right);
    ExpectRect(left, true, 10, 0, 10, 10);
    EXPECT_EQ(left.GetWidth(), 0);
}

TEST(CGUIRectTest, IntersectAndUnionWithInvalidOrDisjoint) {
    CGUIRect a(0, 0, 10, 10);
    a.Intersect(CGUIRect());
    ExpectRect(a, false, 0, 0, 10, 10);  // corners stay
    a.Intersect(CGUIRect(0, 0, 5, 5));   // invalid stays invalid
    ExpectRect(a, false, 0, 0, 10, 10);

    CGUIRect b(0, 0, 10, 10);
    b.Intersect(CGUIRect(20, 20, 30, 30));
    // Unlike an invalid argument, a disjoint one also clears the corners.
    ExpectRect(b, false, 0, 0, 0, 0);

    CGUIRect c(0, 0, 10, 10);
    // An invalid rectangle adds nothing to a union, and an invalid receiver, as d below, simply
    // takes the other rectangle.
    c.Union(CGUIRect());
    ExpectRect(c, true, 0, 0, 10, 10);
    c.Union(CGUIRect(-5, 5, 3, 20));
    ExpectRect(c, true, -5, 0, 10, 20);
    CGUIRect d;
    d.Union(CGUIRect(1, 2, 3, 4));
    ExpectRect(d, true, 1, 2, 3, 4);
}

}  // namespace
