// Frames drawn through the drawing context into its real 565 bitmap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/canvas/DrawingContext.h"
#include "platform/gfx/IntRect.h"
#include "tests/engine/render/canvas/CanvasFixture.h"
#include "tests/support/FrameCheck.h"

namespace {

using rendertest::DrawingContextFixture;

// Compares what reaches the bitmap, after the kit has rasterised it, where the vertex and call
// checks stop earlier. Small flat frames are compared pixel by pixel, tilted ones by the box they
// paint and by a stored frame.
class DrawingContextFrameTest : public DrawingContextFixture {
protected:
    // The bounding box of the pixels of one value.
    gfx::IntRect PaintedBox(uint32_t value) {
        // Starts inside out so that the first match sets all four sides. If no pixel matches, left
        // stays greater than right. Right and bottom are the last painted pixels, inclusive,
        // unlike the exclusive edges of a clip rectangle.
        gfx::IntRect box{1 << 30, 1 << 30, -1, -1};
        for (int32_t y = 0; y < Frame().Height(); ++y)
            for (int32_t x = 0; x < Frame().Width(); ++x)
                if (Frame().GetPixel(x, y) == value) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
};

// Colours 0x00BBGGRR.
constexpr uint32_t kWhite = 0xFFFFFF, kBlue = 0xFF0000, kRed = 0x0000FF, kGreen = 0x00C000, kBlack = 0;

// Colours, width and opacity stay set in the context, so each primitive depends on the calls
// before it and the order is part of the expected picture. A failing ASSERT leaves this helper but
// not the test that called it.
void DrawFlatScene(DrawingContext& context) {
    ASSERT_TRUE(context.SetFillColor(kBlue));
    // In hundredths: the right angle is at pixel (2, 2), with legs of 10 pixels to the right and 8
    // down.
    const ViewPoint triangle[] = {{200, 200}, {1200, 200}, {200, 1000}};
    context.DrawPolygon(triangle, 3, 0);
    ASSERT_TRUE(context.SetLineColor(kRed));
    ASSERT_TRUE(context.SetLineWidth(3));
    // Three pixels wide around row 3 gives rows 2 to 4. The round caps add 1.5 pixels to the ends
    // at 16 and 30, so columns 15 to 31 are painted.
    context.DrawLine(ViewPoint{1600, 300}, ViewPoint{3000, 300}, 0);
    ASSERT_TRUE(context.SetFillColor(kGreen));
    // The fixed width flag keeps the radius at 5 pixels whatever the scale of the projection.
    context.DrawCircle(ViewPoint{2400, 1500}, 5, DrawFlagFixedWidth);
    // Applies to the fill and the outline of the rectangle separately, so the pixels they share
    // are blended twice and come out darker.
    ASSERT_TRUE(context.SetOpacity(128));
    ASSERT_TRUE(context.SetFillColor(kBlack));
    ASSERT_TRUE(context.SetLineColor(kBlack));
    ASSERT_TRUE(context.SetLineWidth(1));
    // The fill covers columns 3 to 12 and rows 14 to 21. The outline adds column 13 and row 22,
    // which are blended just once.
    context.DrawRectangle(ViewPoint{300, 1400}, 10, 8, 0);
    // Opacity is context state too, and later drawing would otherwise stay translucent.
    ASSERT_TRUE(context.SetOpacity(255));
}

TEST_F(DrawingContextFrameTest, FlatPrimitivesPaintTheirPixels) {
    // The size has to match the picture below, which has 24 rows of 32 characters, and the coarse
    // one of 6 rows of 8 cells.
    ASSERT_TRUE(BeginFlat(32, 24));
    Target().Clear(Native(kWhite));
    DrawFlatScene(context_);
    // Half-opaque black over white leaves 127 of 255, and a second layer over that leaves 63.
    const uint32_t grey = Target().MakeColour(127, 127, 127);
    // Black has a letter although the picture contains none: a rectangle drawn without blending
    // would show up as k.
    const std::vector<testsupport::FrameLegend> legend = {{'.', Native(kWhite)}, {'B', Native(kBlue)},
                                                          {'R', Native(kRed)},   {'G', Native(kGreen)},
                                                          {'k', Native(kBlack)}, {'g', grey},
                                                          {'d', Target().MakeColour(63, 63, 63)}};
    // B polygon, R 3-pixel line (round caps), G circle of radius 5, and the rectangle at
    // opacity 128: g its fill (and its outline over white), d the outline over the fill.
    // Integer kit coordinates are pixel centres, so the outline straddles the fill's top and
    // left edges and lies just outside its right and bottom ones.
    EXPECT_EQ(testsupport::FrameArt(Frame(), legend), (std::vector<std::string>{
                                                          "................................",
                                                          "................................",
                                                          "..BBBBBBBBBB...RRRRRRRRRRRRRRRRR",
                                                          "..BBBBBBBBB....RRRRRRRRRRRRRRRRR",
                                                          "..BBBBBBBB.....RRRRRRRRRRRRRRRRR",
                                                          "..BBBBBBB.......................",
                                                          "..BBBBB.........................",
                                                          "..BBBB..........................",
                                                          "..BBB...........................",
                                                          "..BB............................",
                                                          "................................",
                                                          "......................GGGGG.....",
                                                          ".....................GGGGGGG....",
                                                          "....................GGGGGGGGG...",
                                                          "...ddddddddddg......GGGGGGGGG...",
                                                          "...dgggggggggg......GGGGGGGGG...",
                                                          "...dgggggggggg......GGGGGGGGG...",
                                                          "...dgggggggggg......GGGGGGGGG...",
                                                          "...dgggggggggg.......GGGGGGG....",
                                                          "...dgggggggggg........GGGGG.....",
                                                          "...dgggggggggg..................",
                                                          "...dgggggggggg..................",
                                                          "...ggggggggggg..................",
                                                          "................................",
                                                      }));
    // The same frame coarsely, in 4 x 4 cells: mixed cells take the nearest legend colour.
    EXPECT_EQ(testsupport::CheckCoarseFrame(Frame(), legend,
                                            {
                                                ".gg.gggg",
                                                "gB......",
                                                "........",
                                                ".gg..GG.",
                                                ".gg..GG.",
                                                ".gg.....",
                                            },
                                            2),
              "");
}

TEST_F(DrawingContextFrameTest, TiltedFramesGoThroughTheCamera) {
    // The view distance of 20000 hundredths is 200 pixels. A 30 degree tilt makes squares visibly
    // narrower or wider by row, which is why one is tried near the top and one near the bottom.
    const auto projection = rendertest::TiltedProjection(320, 240, 30, 20000);
    ASSERT_TRUE(Begin(*projection));
    Target().Clear(Native(kWhite));
    ASSERT_TRUE(context_.SetFillColor(kBlue));
    // Flat 10 x 10 squares, at the screen centre and off it, land where the projection tilts
    // their corners.
    for (const ScreenPoint at : {ScreenPoint{15500, 11500}, ScreenPoint{4000, 18000}, ScreenPoint{24000, 3000}}) {
        // Removes the previous square, which would otherwise stretch the painted box.
        Target().Clear(Native(kWhite));
        // Ten by ten pixels in the flat plane. The first one runs from 155 to 165 and 115 to 125,
        // around the screen centre (160, 120).
        const ViewPoint square[] = {at, {at.x + 1000, at.y}, {at.x + 1000, at.y + 1000}, {at.x, at.y + 1000}};
        // The flag marks the points as positions in the flat plane already, so the context does
        // not untilt them and the kit's camera does the tilting.
        context_.DrawPolygon(square, 4, DrawFlagFlat);
        // A tilted square becomes a trapezoid, so no single corner gives the box and the extremes
        // over all four are collected.
        int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (const ViewPoint corner : square) {
            const ScreenPoint tilted = projection->TiltPoint(corner);
            left = std::min(left, tilted.x);
            top = std::min(top, tilted.y);
            right = std::max(right, tilted.x);
            bottom = std::max(bottom, tilted.y);
        }
        // Painted pixels have their centres inside: the box spans [left, right) in pixels.
        const gfx::IntRect painted = PaintedBox(Native(kBlue));
        // Corners are in hundredths and painted pixels are whole, so one pixel of tolerance covers
        // the rounding and the pixel-centre rule.
        EXPECT_NEAR(painted.left, left / 100.0, 1.0) << at.x;
        EXPECT_NEAR(painted.top, top / 100.0, 1.0) << at.x;
        // The painted box ends at its last pixel, while the projected edge lies after it, hence
        // the + 1.
        EXPECT_NEAR(painted.right + 1, right / 100.0, 1.0) << at.x;
        EXPECT_NEAR(painted.bottom + 1, bottom / 100.0, 1.0) << at.x;
    }

    // A flat grid of lines, every 40 pixels, seen tilted.
    Target().Clear(Native(kWhite));
    ASSERT_TRUE(context_.SetLineColor(kBlack));
    ASSERT_TRUE(context_.SetLineWidth(2));
    // Runs from -320 to 640 pixels, well beyond the 320 x 240 view, because a tilted view shows
    // more of the plane than a flat one, above all towards the horizon.
    for (int32_t i = -8; i <= 16; ++i) {
        // The ends lie outside the view as well, so the lines cross the whole picture and no caps
        // are expected inside it. With the fixed width flag the 2 pixels are not scaled.
        context_.DrawLine(ViewPoint{i * 4000, -20000}, ViewPoint{i * 4000, 50000}, DrawFlagFlat | DrawFlagFixedWidth);
        context_.DrawLine(ViewPoint{-20000, i * 4000}, ViewPoint{52000, i * 4000}, DrawFlagFlat | DrawFlagFixedWidth);
    }
    // An empty result means that the frame matches the stored one. Tilt, view distance, spacing
    // and line width all shape that picture, so changing any of them here needs a new stored
    // frame.
    EXPECT_EQ(testsupport::CheckGoldenFrame("canvas-tilt30", Frame()), "");
}

}  // namespace
