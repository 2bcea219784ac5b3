/*
 * Tests label boxes, which are placed by centre, size and angle and then asked for corners,
 * bounds, overlap and containment. Coordinates are hundredths of a pixel with y running down the
 * screen, and angles are radians. The cases go from plain rectangles to turned boxes and end with
 * moving a box and carrying it from one projection to another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas/LabelBox.h"
#include "tests/engine/render/canvas/TestProjection.h"

namespace {

LabelBox Box(ScreenPoint centre, LabelSize size, double angle = 0.0) {
    LabelBox box;
    box.SetBox(centre, size, angle);
    return box;
}

TEST(LabelBoxTest, AnUnturnedBoxHalvesItsSizeAroundTheCentre) {
    // The odd height is halved with truncation: 101 / 2 = 50, so the box runs from 950 to 1050 and
    // is 100 high.
    const LabelBox box = Box({1000, 1000}, {300, 101});
    EXPECT_EQ(box.Bounds(), (LabelRect{850, 950, 1150, 1050}));
    EXPECT_EQ(box.Inner(), box.Bounds());
    EXPECT_EQ(box.Corner(0), (ScreenPoint{850, 950}));
    EXPECT_EQ(box.Corner(2), (ScreenPoint{1150, 1050}));
    EXPECT_EQ(box.Centre(), (ScreenPoint{1000, 1000}));
}

TEST(LabelBoxTest, ATurnedBoxHasItsCornersTurnedAndAnInnerRectangle) {
    // A quarter turn counter-clockwise: the width runs up the screen.
    const LabelBox box = Box({1000, 1000}, {400, 100}, M_PI / 2);
    // Corner 0 is the top left of the unturned box, at (-200, -50) from the centre. The quarter
    // turn takes it to (-50, 200), which is below the centre.
    EXPECT_EQ(box.Corner(0), (ScreenPoint{950, 1200}));
    EXPECT_EQ(box.Corner(1), (ScreenPoint{950, 800}));
    EXPECT_EQ(box.Bounds(), (LabelRect{950, 800, 1050, 1200}));
    const LabelBox tilted = Box({1000, 1000}, {400, 100}, 0.3);
    EXPECT_LT(tilted.Bounds().x0, tilted.Inner().x0);
    EXPECT_GT(tilted.Bounds().y1, tilted.Inner().y1);
}

TEST(LabelBoxTest, OverlapIsHalfOpen) {
    const LabelBox box = Box({1000, 1000}, {200, 200});  // (900, 900, 1100, 1100)
    struct Case {
        LabelRect rect;
        bool overlaps;
    };
    const Case cases[] = {
        {{1100, 900, 1300, 1100}, false},  // starts where the box ends
        {{700, 900, 900, 1100}, false},    // ends where the box starts
        {{900, 900, 901, 901}, true},      // equal left edges
        {{899, 1099, 901, 1200}, true},
        {{900, 1100, 1000, 1200}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.Overlaps(c.rect), c.overlaps) << c.rect.x0 << "," << c.rect.y0;
        // The same cases as boxes, by integer division: {899, 1099, 901, 1200} becomes centre
        // (900, 1149) and size 2 by 101.
        EXPECT_EQ(Box({1000, 1000}, {200, 200}).Intersects(Box({(c.rect.x0 + c.rect.x1) / 2, (c.rect.y0 + c.rect.y1) / 2},
                                                              {c.rect.x1 - c.rect.x0, c.rect.y1 - c.rect.y0})),
                  c.overlaps);
    }
    // Whole pixels are scaled by 100: pixel 10 covers 1000 to 1100 and overlaps, while pixel 11
    // starts at 1100, where the box ends.
    EXPECT_TRUE(box.OverlapsPixels(LabelRect{10, 10, 11, 11}));
    EXPECT_FALSE(box.OverlapsPixels(LabelRect{11, 11, 12, 12}));
}

TEST(LabelBoxTest, IntersectionByEdgesOrContainment) {
    const LabelBox big = Box({1000, 1000}, {1000, 600});
    // No edges cross here, so only containment can report the intersection, and it must do so from
    // either side.
    const LabelBox inside = Box({1000, 1000}, {100, 50}, 0.4);
    EXPECT_TRUE(big.Contains(inside));
    EXPECT_TRUE(big.Intersects(inside));
    EXPECT_TRUE(inside.Intersects(big));
    // Two thin boxes crossing like an X, far down the screen, where products of hundredths
    // no longer fit 32 bits.
    const LabelBox a = Box({70000, 40000}, {3000, 200}, 0.5);
    // 70000 * 40000 is 2,800,000,000, above the signed 32-bit limit of 2,147,483,647.
    const LabelBox b = Box({70000, 40000}, {3000, 200}, -0.5);
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_FALSE(a.Contains(b));
    // Bounding rectangles overlap, the turned boxes do not.
    const LabelBox c = Box({70000, 40000}, {3000, 100}, 0.7);
    // The offset (193, 229) is about 300 long and at right angles to the boxes' long side. They
    // are 100 thick, which leaves a gap of about 200.
    const LabelBox d = Box({70193, 40229}, {3000, 100}, 0.7);
    // Makes sure that the result below does not come from the bounding rectangles alone.
    ASSERT_TRUE(c.Overlaps(d.Bounds()));
    EXPECT_FALSE(c.Intersects(d));
}

TEST(LabelBoxTest, MoveAndReproject) {
    LabelBox box = Box({1000, 1000}, {300, 100});
    box.Move({-50, 250});
    EXPECT_EQ(box.Bounds(), (LabelRect{800, 1200, 1100, 1300}));
    EXPECT_EQ(box.Corner(3), (ScreenPoint{800, 1300}));
    EXPECT_EQ(box.Centre(), (ScreenPoint{950, 1250}));

    const std::unique_ptr<IProjection> from = rendertest::FlatProjection(320, 240);
    std::unique_ptr<IProjection> to = from->Clone();
    // The view's centre goes east, so the label moves left on the screen: 16000 - 5000 = 11000.
    to->SetCenter(from->ScreenToGeo({16000 + 5000, 12000}));  // 50 pixels to the east
    LabelBox moving = Box({16000, 12000}, {300, 100}, 0.2);
    moving.Reproject(*from, *to);
    // The way through geographic coordinates can round, hence the tolerance of two hundredths of a
    // pixel.
    EXPECT_NEAR(moving.Centre().x, 11000, 2);
    EXPECT_NEAR(moving.Centre().y, 12000, 2);
    EXPECT_EQ(moving.Size(), (LabelSize{300, 100}));
    EXPECT_DOUBLE_EQ(moving.Angle(), 0.2);
}

}  // namespace
