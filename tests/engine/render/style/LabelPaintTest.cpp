/*
 * Places labels, paints them into a small 16-bit canvas and compares the pixels. The placer takes
 * positions in hundredths of a pixel, so {3200, 2000} is pixel (32, 20), and DrawAll reaches the
 * canvas through the device context that the layer hands out. The tests read the result back as
 * text art or as counts of exact 565 values. Text, halo and box get pure colours so that they can
 * be told apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/style/BrushCache.h"
#include "engine/render/style/ILabelLayer.h"
#include "engine/render/style/IShieldDrawer.h"
#include "engine/render/style/LabelPlacer.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/canvas/FailingGdiObjectFactory.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/canvas/VirtualClockRunner.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

constexpr uint32_t kRed = 0x0000FF;    // 565: 0xF800
constexpr uint32_t kLabelGreen = 0x00FF00;  // 565: 0x07E0

class CanvasLayer final : public ILabelLayer {
public:
    explicit CanvasLayer(platform::gdi::HDC dc) : dc_(dc) {}
    platform::gdi::HDC GetDeviceContext() override { return dc_; }

private:
    platform::gdi::HDC dc_;
};

class RecordingShield final : public IShieldDrawer {
public:
    void DrawAt(ILabelLayer&, platform::gdi::Point pixel) override { points.push_back(pixel); }
    std::vector<platform::gdi::Point> points;
};

class LabelPaintTest : public ::testing::Test {
protected:
    // The fonts must exist before a test adds a label or copies font 0.
    LabelPaintTest() { placer_.InitFonts(); }

    // '#' red, 'o' green, '.' black, '?' anything else; rows y0..y1, columns x0..x1.
    std::vector<std::string> Art(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
        std::vector<std::string> rows;
        for (int32_t y = y0; y <= y1; ++y) {
            std::string row;
            for (int32_t x = x0; x <= x1; ++x) {
                const uint16_t p = canvas_.At(x, y);
                // The match is exact, so a blended or wrongly converted colour shows up as '?'
                // instead of passing for its neighbour.
                row += p == 0xF800 ? '#' : p == 0x07E0 ? 'o' : p == 0 ? '.' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    int Count(uint16_t pixel) const {
        int n = 0;
        for (int32_t y = 0; y < canvas_.height; ++y)
            for (int32_t x = 0; x < canvas_.width; ++x) n += canvas_.At(x, y) == pixel;
        return n;
    }

    rendertest::ScreenBinding screen_;
    gditest::TestCanvas canvas_{64, 32};
    // Takes its device context from canvas_, which therefore has to be declared before it.
    CanvasLayer layer_{canvas_.dc};
    LabelPlacer placer_;
};

TEST_F(LabelPaintTest, ALabelWithHaloIsRingedByItsHaloColour) {
    platform::gdi::LogFont small = *placer_.Fonts().GetLogFont(0);
    small.lfHeight = -8;  // the glyphs' own 5 x 7 cells
    // 12 x 10 pixels: the box's first corner lands on pixel (26, 10), the glyphs 2 rows lower.
    ASSERT_TRUE(placer_.AddPointLabel({3200, 2000}, {}, 0.0, L"HI", 2000, &small, kRed, kLabelGreen, 0, nullptr, nullptr));
    // With true the halo is painted along with the text.
    placer_.DrawAll(layer_, true);
    const std::vector<std::string> expected = {
        "................",
        ".ooo.oooooooo...",
        ".o#o.o#oo###o...",
        ".o#o.o#ooo#oo...",
        ".o#ooo#o.o#o....",
        ".o#####o.o#o....",
        ".o#ooo#o.o#o....",
        ".o#o.o#ooo#oo...",
        ".o#o.o#oo###o...",
        ".ooo.oooooooo...",
        "................",
    };
    // Sixteen columns and eleven rows, so the art includes a blank margin. The H starts at column
    // 26, the left edge of the 12 pixel box centred on 32.
    EXPECT_EQ(Art(24, 10, 39, 20), expected);
    // Independently of the picture: the ring is exactly the pixels next to the text.
    for (int32_t y = 1; y < 31; ++y) {
        // Starts at 1 and stops at 62 so that x - 1 and x + 1 stay on the 64 pixel canvas; the
        // rows do the same.
        for (int32_t x = 1; x < 63; ++x) {
            bool nextToText = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) nextToText |= canvas_.At(x + dx, y + dy) == 0xF800;
            const uint16_t p = canvas_.At(x, y);
            // Text pixels are skipped because they touch themselves and would be expected to be
            // green.
            if (p != 0xF800) {
                EXPECT_EQ(p, nextToText ? 0x07E0 : 0) << x << "," << y;
            }
        }
    }
    // Without halo only the text.
    placer_.Clear();
    ASSERT_TRUE(placer_.AddPointLabel({3200, 3000}, {}, 0.0, L"HI", 2000, &small, kRed, kLabelGreen, 0, nullptr, nullptr));
    // A fresh canvas, since the first one still shows the green ring painted above.
    gditest::TestCanvas plain(64, 32);
    CanvasLayer plainLayer(plain.dc);
    placer_.DrawAll(plainLayer, false);
    // Without this check an unpainted canvas would pass the search for green below.
    EXPECT_GT(plain.Count(), 0);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 64; ++x) EXPECT_NE(plain.At(x, y), 0x07E0);
}

TEST_F(LabelPaintTest, HugeAndEmptyTextsPaintWithinTheBitmap) {
    const std::wstring huge(10000, L'W');
    // Rows 1 to 17, 17 to 33 and 44 to 60.
    ASSERT_TRUE(placer_.AddPointLabel({3200, 1700}, {}, 0.0, huge, 2000, nullptr, kRed, kLabelGreen, 0, nullptr, nullptr));
    // An empty text still gets a box 16 pixels high. This one lies wholly below the 32 rows of the
    // canvas.
    ASSERT_TRUE(placer_.AddPointLabel({3200, 6000}, {}, 0.0, L"", 2000, nullptr, kRed, kLabelGreen, 0, nullptr, nullptr));
    const std::vector<ScreenPoint> line{{0, 3300}, {6400, 3300}};
    // The extra letter makes this text differ from the first one, because a repeated text in the
    // same font is refused from rank 1000 upwards. The line is 64 pixels long and the text far
    // longer, which does not stop the label.
    ASSERT_TRUE(placer_.AddPolylineLabel(line, huge + L"x", 3000, 0));
    placer_.DrawAll(layer_, true);
    EXPECT_GT(Count(0xF800), 0);
}

TEST_F(LabelPaintTest, AShieldIsARoundedBoxAroundItsText) {
    const std::vector<ScreenPoint> line{{1000, 1600}, {5400, 1600}};
    // The first colour fills the box; the second draws both the text and the outline. The middle
    // of the line is pixel (32, 16), and a box of 16 x 18 pixels around it gives the corners (24,
    // 7) and (40, 25).
    ASSERT_TRUE(placer_.AddShieldLabel(line, L"7", ShieldColours{kLabelGreen, kRed}, 1010, nullptr, 0));
    placer_.DrawAll(layer_, true);
    // The box from (24, 7) to (40, 25), the text from (27, 8).
    const std::vector<std::string> expected = {
        "...................",
        "..##############...",
        ".#oooooooooooooo#..",
        ".#oooooooooooooo#..",
        ".#oooooooooooooo#..",
        ".#oo#########ooo#..",
        ".#oo#########ooo#..",
        ".#ooooooooo##ooo#..",
        ".#ooooooooo##ooo#..",
        ".#ooooooo###oooo#..",
        ".#oooooo##oooooo#..",
        ".#oooooo##oooooo#..",
        ".#oooo###ooooooo#..",
        ".#oooo###ooooooo#..",
        ".#oooo###ooooooo#..",
        ".#oooo###ooooooo#..",
        ".#oooooooooooooo#..",
        ".#oooooooooooooo#..",
        "..##############...",
        "...................",
    };
    // The right and bottom edges are exclusive: the outline's last column is 39 and its last row
    // 24. The four corner pixels stay black, which is the rounding.
    EXPECT_EQ(Art(23, 6, 41, 25), expected);
}

TEST_F(LabelPaintTest, AShieldPictureIsDrawnUnderTheCentredText) {
    RecordingShield shield;
    const std::vector<ScreenPoint> line{{1000, 1600}, {5400, 1600}};
    ASSERT_TRUE(placer_.AddShieldLabel(line, L"7", ShieldColours{kLabelGreen, kRed}, 1010, &shield, 0));
    placer_.DrawAll(layer_, true);
    ASSERT_EQ(shield.points.size(), 1u);
    // The drawer gets the centre of the label, not a corner: x is (1000 + 5400) / 2 = 3200
    // hundredths, which is pixel 32.
    EXPECT_EQ(shield.points[0].x, 32);
    EXPECT_EQ(shield.points[0].y, 16);
    EXPECT_EQ(Count(0x07E0), 0);  // no box
    EXPECT_GT(Count(0xF800), 0);
}

TEST_F(LabelPaintTest, ABrushThatCannotBeMadeSkipsTheBoxAndPaintsTheRest) {
    platform::VirtualClock clock;
    rendertest::FailingGdiObjectFactory failing(rendertest::FailingGdiObjectFactory::kAlways);
    // The cache is shared beyond this test, so the failing factory has to be taken out again
    // before it goes out of scope.
    BrushCache::Shared().SetFactory(&failing);
    const std::vector<ScreenPoint> line{{1000, 1600}, {5400, 1600}};
    // The shared cache may still hold green from an earlier test and would then create nothing.
    // This box colour appears in no other test here, so a new brush is needed.
    ASSERT_TRUE(placer_.AddShieldLabel(line, L"7", ShieldColours{0x123456, kRed}, 1010, nullptr, 0));
    // One letter 9 pixels wide, centred on column 55, stays right of the shield, which would end
    // at column 40.
    ASSERT_TRUE(placer_.AddPointLabel({5500, 3000}, {}, 0.0, L"I", 2000, nullptr, kRed, kLabelGreen, 0, nullptr, nullptr));
    // Painting waits on the virtual clock between rounds of failures, so the clock has to advance
    // while DrawAll runs.
    rendertest::RunAdvancingClock(clock, 1000, [&] { placer_.DrawAll(layer_, true); });
    BrushCache::Shared().SetFactory(nullptr);
    EXPECT_GT(Count(0x07E0), 0);  // the plain label's halo
    // Three rounds of 101 attempts, all spent on the one box brush; the label's text and halo add
    // none.
    EXPECT_EQ(failing.brushes.size(), 303u);
    // Only the plain label: its text is all the red there is, right of the shield's place.
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 45; ++x) EXPECT_NE(canvas_.At(x, y), 0xF800) << x << "," << y;
    EXPECT_GT(Count(0xF800), 0);
}

}  // namespace
