// The drawing primitives of the icon painter, pixel by pixel.
#include "tests/tools/iconpaint/IconPaintFixture.h"

namespace iconpainttest {
namespace {

using Art = std::vector<std::string>;

// The corner arc is centred on (3,3). Pixel (1,1) is full because its outer corner lies 2.83 from
// there, inside the radius. Pixel (2,0) is partly covered: its outer corner lies 3.16 away.
TEST(IconCanvasTest, RoundedRectangleOfRadiusThreeHasItsEdgePixels) {
    const auto pictures = PaintText("picture r\n canvas 10 10\n rrect 0 0 10 10 3 fill #ffffff\nend\n");
    const Art expected = {
        "+++####+++",
        "+########+",
        "+########+",
        "##########",
        "##########",
        "##########",
        "##########",
        "+########+",
        "+########+",
        "+++####+++",
    };
    EXPECT_EQ(AlphaArt(*pictures[0].canvas), expected);
}

// The path is open, so the left side stays empty. A stroke of width 1 centred on y 1.5 covers
// exactly row 1.
TEST(IconCanvasTest, OnePixelPolylineWithoutAntiAliasing) {
    const auto pictures =
        PaintText("picture p\n canvas 10 10\n antialias off\n polyline 1 1.5 7.5 1.5 7.5 7.5 1.5 7.5 stroke #000000 1\nend\n");
    const Art expected = {
        "..........",
        ".#######..",
        ".......#..",
        ".......#..",
        ".......#..",
        ".......#..",
        ".......#..",
        ".#######..",
        "..........",
        "..........",
    };
    EXPECT_EQ(AlphaArt(*pictures[0].canvas), expected);
}

// Colours are taken at pixel centres: (6,4) is sampled at (6.5,4.5), 2 of the 4 units out, so red
// and blue both come to 127.5 and round to 128. Beyond the radius the end colour continues.
TEST(IconCanvasTest, RadialGradientCentreMiddleAndCorner) {
    const auto pictures = PaintText("picture g\n canvas 9 9\n rect 0 0 9 9 fill radial 4.5 4.5 4 #ff0000 #0000ff\nend\n");
    const iconpaint::IconCanvas& c = *pictures[0].canvas;
    EXPECT_EQ(c.Get(4, 4), (gfx::Rgba{255, 0, 0, 255}));   // on the centre
    EXPECT_EQ(c.Get(6, 4), (gfx::Rgba{128, 0, 128, 255}));  // half the radius out
    EXPECT_EQ(c.Get(0, 0), (gfx::Rgba{0, 0, 255, 255}));    // beyond the radius
    EXPECT_EQ(c.Get(8, 8), (gfx::Rgba{0, 0, 255, 255}));
}

// The axis runs from the centre of the first pixel to that of the last, so pixel 1 lies a third of
// the way along: 255 / 3 = 85.
TEST(IconCanvasTest, LinearGradientRunsAlongItsAxis) {
    const auto pictures = PaintText("picture g\n canvas 4 1\n rect 0 0 4 1 fill linear 0.5 0 3.5 0 #000000 #ff0000ff\nend\n");
    const iconpaint::IconCanvas& c = *pictures[0].canvas;
    EXPECT_EQ(c.Get(0, 0).r, 0);
    EXPECT_EQ(c.Get(1, 0).r, 85);
    EXPECT_EQ(c.Get(3, 0).r, 255);
}

TEST(IconCanvasTest, FixedCellLetterAtItsPlace) {
    // Size 8 draws the 5 x 7 cells one to one; the cell's leading (2 rows) lies above the ink.
    const auto pictures = PaintText("picture t\n canvas 9 11\n text 2 1 \"A\" face fixed size 8 colour #000000\nend\n");
    const Art expected = {
        ".........",
        ".........",
        ".........",
        "...###...",
        "..#...#..",
        "..#...#..",
        "..#...#..",
        "..#####..",
        "..#...#..",
        "..#...#..",
        ".........",
    };
    EXPECT_EQ(AlphaArt(*pictures[0].canvas), expected);
}

// Alpha 0x80 is 128, so red becomes 255 * 128 / 255 = 128 and the blue below keeps 255 * 127 / 255
// = 127. Alpha 0 leaves the background as it was.
TEST(IconCanvasTest, HalfTransparentOverOpaqueBlendsStraightAlpha) {
    const auto pictures =
        PaintText("picture b\n canvas 2 1 background #0000ff\n rect 0 0 1 1 fill #ff000080\n rect 1 0 1 1 fill #ff000000\nend\n");
    const iconpaint::IconCanvas& c = *pictures[0].canvas;
    EXPECT_EQ(c.Get(0, 0), (gfx::Rgba{128, 0, 127, 255}));
    EXPECT_EQ(c.Get(1, 0), (gfx::Rgba{0, 0, 255, 255}));
}

// Scaling gives 4 x 2, the turn makes it span x -2 to 0 and y 0 to 4, and the move by (4,1) puts
// it on columns 2 to 3 and rows 1 to 4. The move itself is not scaled.
TEST(IconCanvasTest, UsePlacesScalesAndRotatesAnotherDescription) {
    // A 2 x 1 bar at the symbol's origin, turned 90 degrees clockwise, doubled and moved.
    const auto pictures = PaintText(
        "symbol bar\n rect 0 0 2 1 fill #ffffff\nend\n"
        "picture u\n canvas 6 6\n use bar at 4 1 scale 2 rotate 90\nend\n");
    const Art expected = {
        "......",
        "..##..",
        "..##..",
        "..##..",
        "..##..",
        "......",
    };
    EXPECT_EQ(AlphaArt(*pictures[0].canvas), expected);
}

}  // namespace
}  // namespace iconpainttest
