/*
 * Draws lines, ellipses, rounded rectangles and clipped fills on small canvases and compares them
 * pixel by pixel, either with a text picture or with a distance formula. PenScope supplies a white
 * pen, so drawn pixels are non-zero on a canvas that starts at zero. Shapes are drawn with the
 * null brush where only the outline is wanted. Expected pictures depend on exclusive right and
 * bottom edges and on the pen's width.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace platform::gdi;
using gditest::TestCanvas;
using Art = std::vector<std::string>;

namespace {

// Selects a new white pen for the length of a scope. Declare it after its canvas: locals are
// destroyed in reverse, so the pen is put back while the DC still exists. The field order counts
// too, because old is initialised from pen.
struct PenScope {
    HDC dc;
    HPEN pen;
    HGDIOBJ old;
    PenScope(HDC d, int width) : dc(d), pen(CreatePen(kPsSolid, width, Rgb(255, 255, 255))), old(SelectObject(d, pen)) {}
    ~PenScope() {
        SelectObject(dc, old);
        DeleteObject(pen);
    }
};

}  // namespace

TEST(GdiShapes, OnePixelPolylineLeavesOutItsLastPoint) {
    TestCanvas canvas(6, 4);
    PenScope pen(canvas.dc, 1);
    // The last point (4, 3) stays dark, so column 4 stops at row 2, while the inner corner (4, 0)
    // is drawn.
    const Point points[] = {{0, 0}, {4, 0}, {4, 3}};
    ASSERT_TRUE(Polyline(canvas.dc, points, 3));
    EXPECT_EQ(canvas.Art(), (Art{
                                "#####.",
                                "....#.",
                                "....#.",
                                "......",
                            }));
}

TEST(GdiShapes, ThreePixelPenHasRoundEnds) {
    TestCanvas canvas(16, 9);
    PenScope pen(canvas.dc, 3);
    const Point points[] = {{4, 4}, {11, 4}};
    ASSERT_TRUE(Polyline(canvas.dc, points, 2));
    // Exactly the pixels within 1.5 of the segment: the ends are half discs.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The nearest column on the segment: between the ends only the vertical distance
            // counts, and beyond them the distance to the end point does. Pixel (3, 3) is 1.41
            // from (4, 4) and lit; (2, 4) is 2 away and dark.
            const double cx = std::clamp(x, 4, 11);
            const bool near = std::hypot(x - cx, y - 4.0) < 1.5;
            EXPECT_EQ(canvas.At(x, y) != 0, near) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.At(3, 4), 0xFFFF);  // past the end point
    EXPECT_EQ(canvas.At(2, 4), 0);
}

// Points far beyond the 16.16 range of the stroker: the visible part is drawn as if the
// line were cut at the screen, joins on the screen included.
TEST(GdiShapes, WidePenReachesPointsFarOffTheScreen) {
    TestCanvas canvas(16, 12);
    PenScope pen(canvas.dc, 3);
    const Point points[] = {{-1000000, 3}, {8, 3}, {8, 3000000}};
    ASSERT_TRUE(Polyline(canvas.dc, points, 3));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            // Horizontal arm, vertical arm and the round join at (8, 3). Pixel (9, 2) belongs to
            // neither arm but lies 1.41 from the corner, so only the join lights it.
            const bool near = (x <= 8 && std::abs(y - 3) < 1.5) || (y >= 3 && std::abs(x - 8) < 1.5) ||
                              std::hypot(x - 8.0, y - 3.0) < 1.5;
            EXPECT_EQ(canvas.At(x, y) != 0, near) << x << "," << y;
        }
}

TEST(GdiShapes, EllipseStaysInItsRectangleAndTouchesAllSides) {
    TestCanvas canvas(12, 12);
    PenScope pen(canvas.dc, 1);
    // The null brush leaves the inside untouched, so the picture shows the outline alone.
    HGDIOBJ old = SelectObject(canvas.dc, GetStockObject(kNullBrush));
    // Right and bottom are exclusive: the outline reaches column 9 and row 9, and the last two
    // rows and columns stay empty.
    ASSERT_TRUE(Ellipse(canvas.dc, 0, 0, 10, 10));
    SelectObject(canvas.dc, old);
    EXPECT_EQ(canvas.Art(), (Art{
                                "...####.....",
                                ".##....##...",
                                ".#......#...",
                                "#........#..",
                                "#........#..",
                                "#........#..",
                                "#........#..",
                                ".#......#...",
                                ".##....##...",
                                "...####.....",
                                "............",
                                "............",
                            }));
}

// Corner quarter ellipses 5 x 5 (radius 2.5) cut the corner pixels; an 8 x 8 corner cuts more.
TEST(GdiShapes, RoundRectWithFiveByFiveCorners) {
    TestCanvas canvas(10, 8);
    PenScope pen(canvas.dc, 1);
    HGDIOBJ old = SelectObject(canvas.dc, GetStockObject(kNullBrush));
    ASSERT_TRUE(RoundRect(canvas.dc, 0, 0, 10, 8, 5, 5));
    SelectObject(canvas.dc, old);
    EXPECT_EQ(canvas.Art(), (Art{
                                ".########.",
                                "#........#",
                                "#........#",
                                "#........#",
                                "#........#",
                                "#........#",
                                "#........#",
                                ".########.",
                            }));
    // A fresh canvas keeps the first outline out of the second picture. With corners of 8 the top
    // row loses two pixels at each end and the next row one; with 5 only the corner pixel goes.
    TestCanvas wide(10, 8);
    PenScope widePen(wide.dc, 1);
    HGDIOBJ wideOld = SelectObject(wide.dc, GetStockObject(kNullBrush));
    ASSERT_TRUE(RoundRect(wide.dc, 0, 0, 10, 8, 8, 8));
    SelectObject(wide.dc, wideOld);
    EXPECT_EQ(wide.Art(), (Art{
                              "..######..",
                              ".#......#.",
                              "#........#",
                              "#........#",
                              "#........#",
                              "#........#",
                              ".#......#.",
                              "..######..",
                          }));
}

TEST(GdiShapes, RegionClipsPrimitivesAndText) {
    TestCanvas canvas(10, 10);
    HRGN region = CreateRectRgn(2, 3, 6, 7);
    EXPECT_EQ(SelectClipRgn(canvas.dc, region), kSimpleRegion);
    EXPECT_TRUE(DeleteObject(region));  // the DC keeps its own copy
    HBRUSH brush = CreateSolidBrush(Rgb(255, 255, 255));
    const Rect all{0, 0, 10, 10};
    FillRect(canvas.dc, &all, brush);
    // Columns 2 to 5 by rows 3 to 6: 4 x 4 = 16 pixels.
    EXPECT_EQ(canvas.Count(), 16);
    const Rect none{0, 0, 10, 10};
    // Blackens the block again through the same clip before the line and text are tried.
    FillRect(canvas.dc, &none, GetStockObject(kBlackBrush));

    PenScope pen(canvas.dc, 1);
    // Crosses the region at row 4 and runs out on both sides, so a missing clip would leave white
    // pixels beside it.
    const Point line[] = {{0, 4}, {10, 4}};
    Polyline(canvas.dc, line, 2);
    SetTextColor(canvas.dc, Rgb(255, 255, 255));
    // Opaque mode paints the cells behind the glyphs green as well, so the background has to
    // respect the clip, not only the ink.
    SetBkMode(canvas.dc, kOpaque);
    SetBkColor(canvas.dc, Rgb(0, 255, 0));
    ExtTextOut(canvas.dc, 0, 0, 0, nullptr, u"WW", 2, nullptr);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (x < 2 || x >= 6 || y < 3 || y >= 7) {
                EXPECT_EQ(canvas.At(x, y), 0) << x << "," << y;
            }

    HRGN single = CreateRectRgn(0, 0, 1, 1);
    // Replaces the old region instead of intersecting with it: (0, 0) lay outside the first one
    // and is now the only pixel filled.
    SelectClipRgn(canvas.dc, single);
    DeleteObject(single);
    FillRect(canvas.dc, &all, brush);
    EXPECT_EQ(canvas.At(0, 0), 0xFFFF);
    EXPECT_EQ(canvas.At(1, 0), 0);
    EXPECT_EQ(canvas.At(0, 1), 0);
    // A null region removes the clip, and the same fill covers all 10 x 10 pixels.
    SelectClipRgn(canvas.dc, nullptr);
    FillRect(canvas.dc, &all, brush);
    EXPECT_EQ(canvas.Count(), 100);
    DeleteObject(brush);
}
