/*
 * Checks what KitTarget paints, pixel by pixel, on small bitmaps: rectangles, polygons, dots,
 * lines, strokes from vertex buffers, textures, clipping and blending. A Canvas pairs a bitmap
 * with a target drawing into it, and the results are read back as text art, pixel counts or sets
 * of colours. Pixel centres lie on whole coordinates, which explains most of the expected edges.
 * Settings such as width, opacity and texture stay in the target between draws, so a test sets
 * them before the draw that depends on them.
 */
#include "platform/kit/KitTarget.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/support/SurfaceArt.h"

using gfx::PixelFormat;
using gfx::Point16;
using testsupport::SurfaceArt;
using namespace kit;

namespace {

constexpr uint32_t kRed565 = 0xF800;
constexpr uint32_t kWhite565 = 0xFFFF;

// Whole pixels to 16.16, so P(2, 8) is {0x20000, 0x80000} and falls on the centre of pixel (2, 8).
Point16 P(int32_t x, int32_t y) { return Point16{x << 16, y << 16}; }

struct Canvas {
    explicit Canvas(int32_t w = 16, int32_t h = 16, PixelFormat f = PixelFormat::RGB565)
        : bitmap(KitBitmap::Create(f, w, h)), target(*bitmap) {}
    const gfx::Surface& Pixels() const { return bitmap->Pixels(); }
    // Declared before target because members are built in this order and the target is constructed
    // from *bitmap; swapping the two would dereference a pointer not yet set.
    std::unique_ptr<KitBitmap> bitmap;
    KitTarget target;
};

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but not the
// calling test.
void Fill(KitVertexBuffer& buffer, const std::vector<Point16>& points) {
    ASSERT_TRUE(buffer.SetCount(points.size()));
    for (size_t i = 0; i < points.size(); ++i) buffer.Vertices()[i] = KitVertex{points[i].x, points[i].y, 0};
    buffer.Commit();
}

// Every value other than the background, for "painted once" checks.
std::set<uint32_t> PaintedValues(const gfx::Surface& s, uint32_t background) {
    std::set<uint32_t> values;
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != background) values.insert(s.GetPixel(x, y));
    return values;
}

}  // namespace

TEST(KitTargetDrawTest, FillRectPaintsTheHalfOpenRectangle) {
    Canvas c;
    // The arguments run width, height, x, y: 4 by 3 at (2, 5) covers columns 2 to 5 and rows 5 to
    // 7.
    c.target.FillRect(4, 3, 2, 5, kRed565, 0);
    const std::vector<std::string> expected = {
        "................", "................", "................", "................", "................",
        "..####..........", "..####..........", "..####..........", "................", "................",
        "................", "................", "................", "................", "................",
        "................"};
    EXPECT_EQ(SurfaceArt(c.Pixels()), expected);
    // Reaching out of the bitmap paints only what is inside.
    c.target.FillRect(100, 100, -50, 14, kRed565, 0);
    // The second rectangle spans x from -50 to 49 and y from 14 to 113, so 16 columns of rows 14
    // and 15 remain, 32 pixels beside the 12 already there.
    EXPECT_EQ(testsupport::CountPixels(c.Pixels(), kRed565), 12 + 32);
}

TEST(KitTargetDrawTest, PolygonsSampleAtPixelCentresWithTheTopLeftRule) {
    Canvas square;
    const Point16 sq[] = {P(2, 2), P(6, 2), P(6, 6), P(2, 6)};
    square.target.FillPolygon(sq, 4, kRed565, kModeFill);
    // The corners sit on pixel centres. Centres on the top and left edges count as inside and
    // those on the right and bottom do not, leaving 4 by 4 pixels, 2 to 5 each way.
    EXPECT_EQ(testsupport::CountPixels(square.Pixels(), kRed565), 16);
    EXPECT_EQ(square.Pixels().GetPixel(2, 2), kRed565);
    EXPECT_EQ(square.Pixels().GetPixel(6, 6), 0u);

    // Outlined only: the hairline border of the 5 x 5 centres, each pixel once (blended
    // twice, a corner would come out darker).
    Canvas outline;
    outline.target.Clear(kWhite565);
    ASSERT_TRUE(outline.target.SetState(kStateBlending, 1));
    ASSERT_TRUE(outline.target.SetState(kStateOpacity, 128));
    outline.target.FillPolygon(sq, 4, 0, kModeOutline);
    // Black at opacity 128 over white leaves 255 - 128 = 127 in each channel.
    const uint32_t half = gfx::Pack565(127, 127, 127);
    // Unlike the fill, the outline includes row and column 6: 5 * 5 centres less the 3 * 3 inside
    // make 16.
    EXPECT_EQ(testsupport::CountPixels(outline.Pixels(), half), 16);
    EXPECT_EQ(outline.Pixels().GetPixel(2, 2), half);
    EXPECT_EQ(outline.Pixels().GetPixel(4, 4), kWhite565);

    Canvas tri(10, 9);
    // The slanted edge is x + y = 8 and bounds the shape on the right, so centres on it stay out:
    // row y holds 8 - y pixels, from eight in row 0 to none in row 8.
    const Point16 t[] = {P(0, 0), P(8, 0), P(0, 8)};
    tri.target.FillPolygon(t, 3, kRed565, kModeFill);
    const std::vector<std::string> expected = {"########..", "#######...", "######....", "#####.....", "####......",
                                               "###.......", "##........", "#.........", ".........."};
    EXPECT_EQ(SurfaceArt(tri.Pixels()), expected);
}

TEST(KitTargetDrawTest, FilledDotTakesTheCentresInsideItsCircle) {
    Canvas c(9, 9);
    // With radius 2 the diagonal neighbours, 1.41 away, are inside, while centres exactly 2 away
    // on the axes lie on the circle and are left out. That makes a 3 by 3 block.
    c.target.FilledDot(4 << 16, 4 << 16, 2 << 16, kRed565, 0);
    EXPECT_EQ(SurfaceArt(c.Pixels()), (std::vector<std::string>{".........", ".........", ".........", "...###...",
                                                                "...###...", "...###...", ".........", ".........",
                                                                "........."}));
    // Centre 4.5 and radius 3: in row 2, two above the centre, x may differ by less than 2.24,
    // which gives columns 3 to 6. Row 1 is exactly 3 away and stays empty. The first dot lies in
    // rows 3 to 5 and does not touch either row.
    c.target.FilledDot((4 << 16) + 0x8000, 4 << 16, 3 << 16, kRed565, 0);
    EXPECT_EQ(SurfaceArt(c.Pixels())[1], ".........");
    EXPECT_EQ(SurfaceArt(c.Pixels())[2], "...####..");
}

TEST(KitTargetDrawTest, HairlineHasOnePixelPerColumnAndBothEnds) {
    Canvas c;
    // Width 0 asks for a hairline. It runs 15 across and 5 down, so x leads with one pixel per
    // column, and both end points are painted, 16 in all.
    c.target.DrawLine(P(0, 0), P(15, 5), kRed565, 0, 0, 0);
    EXPECT_EQ(testsupport::CountPixels(c.Pixels(), kRed565), 16);
    for (int32_t x = 0; x < 16; ++x) {
        int inColumn = 0;
        for (int32_t y = 0; y < 16; ++y) inColumn += c.Pixels().GetPixel(x, y) == kRed565;
        EXPECT_EQ(inColumn, 1) << "column " << x;
    }
    EXPECT_EQ(c.Pixels().GetPixel(0, 0), kRed565);
    EXPECT_EQ(c.Pixels().GetPixel(15, 5), kRed565);
}

TEST(KitTargetDrawTest, WideButtLineCoversItsRectangle) {
    Canvas c;
    // The last two arguments are the start and end widths; an end width of 0 keeps the start width
    // along the line. Width 3 about y = 8 spans 6.5 to 9.5, rows 7 to 9, and the butt ends give
    // columns 2 to 11.
    c.target.DrawLine(P(2, 8), P(12, 8), kRed565, 0, 3 << 16, 0);
    std::vector<std::string> expected(16, "................");
    for (int y = 7; y <= 9; ++y) expected[y] = "..##########....";
    EXPECT_EQ(SurfaceArt(c.Pixels()), expected);
    // The same through the state width and a vertex buffer.
    Canvas b;
    KitVertexBuffer buffer;
    Fill(buffer, {P(2, 8), P(12, 8)});
    ASSERT_TRUE(b.target.SetState(kStateColour, static_cast<int32_t>(kRed565)));
    ASSERT_TRUE(b.target.SetState(kStateLineWidth, 3 << 16));
    // kModeWidthFromState makes the stroke take kStateLineWidth; the picture must equal the one
    // from explicit widths.
    b.target.DrawBuffer(buffer, kModeOutline | kModeWidthFromState);
    EXPECT_EQ(SurfaceArt(b.Pixels()), expected);
}

TEST(KitTargetDrawTest, TaperedLineWidensTowardsItsEnd) {
    Canvas c(16, 16);
    c.target.DrawLine(P(2, 8), P(14, 8), kRed565, 0, 2 << 16, 6 << 16);
    auto height = [&](int32_t x) {
        int n = 0;
        for (int32_t y = 0; y < 16; ++y) n += c.Pixels().GetPixel(x, y) == kRed565;
        return n;
    };
    // Half widths 1 + 2 (x - 2) / 12 about row 8.
    EXPECT_EQ(height(3), 3);
    EXPECT_EQ(height(8), 5);
    // The half width here is 1 + 22 / 12, about 2.83, which reaches two whole rows on either side
    // of row 8.
    EXPECT_EQ(height(13), 5);
    for (int32_t x = 3; x < 14; ++x) EXPECT_GE(height(x), height(x - 1)) << x;
    // The line ends on the centres of column 14, which the butt end leaves out.
    EXPECT_EQ(height(14), 0);
}

TEST(KitTargetDrawTest, BlendedShapesPaintEachPixelOnce) {
    // Two triangles sharing the diagonal through pixel centres, half transparent on white.
    Canvas c;
    c.target.Clear(kWhite565);
    ASSERT_TRUE(c.target.SetState(kStateBlending, 1));
    ASSERT_TRUE(c.target.SetState(kStateOpacity, 128));
    const Point16 a[] = {P(1, 1), P(13, 1), P(13, 13)};
    const Point16 b[] = {P(1, 1), P(13, 13), P(1, 13)};
    c.target.FillPolygon(a, 3, 0, kModeFill);
    c.target.FillPolygon(b, 3, 0, kModeFill);
    const std::set<uint32_t> values = PaintedValues(c.Pixels(), kWhite565);
    // A diagonal centre painted by both triangles would be blended twice and add a second, darker
    // value.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(*values.begin(), gfx::Pack565(127, 127, 127));
    // The triangles together fill 12 * 12 centres. One missed by both along the diagonal would
    // lower this count.
    EXPECT_EQ(testsupport::CountPixels(c.Pixels(), *values.begin()), 144);

    // A wide polyline with sharp turns, round joins and caps: one value on all its pixels.
    Canvas line(40, 30);
    line.target.Clear(kWhite565);
    ASSERT_TRUE(line.target.SetState(kStateBlending, 1));
    ASSERT_TRUE(line.target.SetState(kStateOpacity, 128));
    ASSERT_TRUE(line.target.SetState(kStateLineWidth, 5 << 16));
    KitVertexBuffer buffer;
    Fill(buffer, {P(4, 4), P(34, 6), P(8, 12), P(30, 25), P(31, 5)});
    // The segments overlap at the sharp turns, so a single value shows that the stroke is blended
    // as one shape and not segment by segment.
    line.target.DrawBuffer(buffer, kModeOutline | kModeWidthFromState | kModeRoundJoins | kModeRoundCaps);
    const std::set<uint32_t> lineValues = PaintedValues(line.Pixels(), kWhite565);
    ASSERT_EQ(lineValues.size(), 1u);
    // Guards against a stroke that is nearly empty, which could also show a single value.
    EXPECT_GT(testsupport::CountPixels(line.Pixels(), *lineValues.begin()), 200);
}

TEST(KitTargetDrawTest, ClipIsInclusiveAndIgnoredOnRequest) {
    Canvas c;
    c.target.SetClip(2, 3, 9, 11);
    c.target.FillRect(16, 16, 0, 0, kRed565, 0);
    // SetClip takes the last column and row inside, while Clip returns the first ones outside: 9
    // and 11 become 10 and 12, an area of 8 by 9 pixels.
    EXPECT_EQ(c.target.Clip(), (gfx::IntRect{2, 3, 10, 12}));
    EXPECT_EQ(testsupport::CountPixels(c.Pixels(), kRed565), 8 * 9);
    EXPECT_EQ(c.Pixels().GetPixel(10, 5), 0u);
    EXPECT_EQ(c.Pixels().GetPixel(5, 12), 0u);
    c.target.FillRect(100, 100, -10, -10, kWhite565, kModeIgnoreClip);
    // The clip is still set, yet the whole 16 by 16 bitmap turns white.
    EXPECT_EQ(testsupport::CountPixels(c.Pixels(), kWhite565), 256);
    // A clip beyond the bitmap is cut to it.
    c.target.SetClip(-5, -5, 100, 100);
    EXPECT_EQ(c.target.Clip(), (gfx::IntRect{0, 0, 16, 16}));
}

TEST(KitTargetDrawTest, AffineTextureAndSingleTexel) {
    Canvas c(6, 5);
    // Texels A B / C D as native values 1 to 4.
    auto bitmap = KitBitmap::Create(PixelFormat::RGB565, 2, 2);
    ASSERT_TRUE(bitmap);
    KitLock lock;
    ASSERT_TRUE(bitmap->Lock(lock));
    bitmap->Pixels().SetPixel(0, 0, 1);
    bitmap->Pixels().SetPixel(1, 0, 2);
    bitmap->Pixels().SetPixel(0, 1, 3);
    bitmap->Pixels().SetPixel(1, 1, 4);
    bitmap->Unlock();
    auto square = KitTexture::FromBitmap(*bitmap);
    ASSERT_TRUE(square);
    ASSERT_TRUE(c.target.SetState(kStateTexture, square.get()));
    ASSERT_TRUE(c.target.SetState(kStateTexturing, 1));
    ASSERT_TRUE(c.target.SetState(kStateTextureMode, kTextureModeAffine));
    // One texel per pixel in each direction. The texture is two texels wide and high, so it
    // repeats: row 0 reads ABAB and row 1 CDC.
    ASSERT_TRUE(c.target.SetState(kStateDuDx, 1 << 16));
    ASSERT_TRUE(c.target.SetState(kStateDvDy, 1 << 16));
    const Point16 tri[] = {P(0, 0), P(4, 0), P(0, 4)};
    // The flat colour 0x7777 must not show, as texturing takes its place.
    c.target.FillPolygon(tri, 3, 0x7777, kModeFill);
    auto glyph = [](uint32_t v) { return v == 0 ? '.' : static_cast<char>('A' + v - 1); };
    EXPECT_EQ(SurfaceArt(c.Pixels(), glyph), (std::vector<std::string>{"ABAB..", "CDC...", "AB....", "C.....", "......"}));

    // Zero gradients (a degenerate screen triangle's) show one texel everywhere.
    Canvas one(6, 5);
    ASSERT_TRUE(one.target.SetState(kStateTexture, square.get()));
    ASSERT_TRUE(one.target.SetState(kStateTexturing, 1));
    // U and V of 1 select the texel in the second column and row, D, and no gradient is set to
    // move away from it.
    ASSERT_TRUE(one.target.SetState(kStateTexelU, 1 << 16));
    ASSERT_TRUE(one.target.SetState(kStateTexelV, 1 << 16));
    one.target.FillPolygon(tri, 3, 0x7777, kModeFill);
    EXPECT_EQ(SurfaceArt(one.Pixels(), glyph), (std::vector<std::string>{"DDDD..", "DDD...", "DD....", "D.....", "......"}));
}

TEST(KitTargetDrawTest, RampAcrossAStroke) {
    Canvas c(20, 16);
    const uint32_t a = 0x001F, b = 0x07E0;
    const uint32_t ramp[4] = {a, a, b, b};
    auto texture = c.target.CreateTexture(ramp, 4);
    ASSERT_TRUE(texture);
    // Three colours are refused where four are accepted.
    EXPECT_FALSE(c.target.CreateTexture(ramp, 3));
    ASSERT_TRUE(c.target.SetState(kStateLineTexture, texture.get()));
    ASSERT_TRUE(c.target.SetState(kStateLineTexturing, 1));
    ASSERT_TRUE(c.target.SetState(kStateLineWidth, 9 << 16));
    // Red differs from both ramp colours, so if the stroke ignored the ramp, the column below
    // would show question marks.
    ASSERT_TRUE(c.target.SetState(kStateColour, static_cast<int32_t>(kRed565)));
    KitVertexBuffer buffer;
    Fill(buffer, {P(2, 8), P(18, 8)});
    c.target.DrawBuffer(buffer, kModeOutline | kModeWidthFromState);
    std::string column;
    for (int32_t y = 0; y < 16; ++y) {
        const uint32_t v = c.Pixels().GetPixel(10, y);
        column += v == a ? 'A' : v == b ? 'B' : v == 0 ? '.' : '?';
    }
    // The ramp runs from the centre line outwards on both sides. Half the width is 4.5 pixels for
    // four entries, so rows up to 2 away fall on entries 0 and 1 (2 / 4.5 * 4 = 1.78), and rows 3
    // and 4 away on entries 2 and 3.
    EXPECT_EQ(column, "....BBAAAAABB...");
}

TEST(KitTargetDrawTest, StatesKeepTheirValues) {
    Canvas c;
    // A fresh target is fully opaque and has a line width of one pixel.
    EXPECT_EQ(c.target.GetState(kStateOpacity), 255);
    EXPECT_EQ(c.target.GetState(kStateLineWidth), 1 << 16);
    for (int32_t s : {23, 24, 26, 27}) {
        EXPECT_TRUE(c.target.SetState(s, 1234));
        EXPECT_EQ(c.target.GetState(s), 1234);
    }
    EXPECT_FALSE(c.target.SetState(1, 5));
    // The cast picks the overload that takes a texture; a bare nullptr would not name that type.
    // The colour state refuses a texture.
    EXPECT_FALSE(c.target.SetState(kStateColour, static_cast<const KitTexture*>(nullptr)));
}

TEST(KitTargetDrawTest, TargetsOnTwoThreadsShareNoState) {
    // Each thread draws with its own clip, states and opacity; the pictures must equal the
    // ones drawn alone.
    auto draw = [](KitTarget& t, int variant) {
        // The variant changes clip, blending, opacity, width and colour together, so a value
        // leaking from one target into the other would alter the picture.
        t.SetClip(variant, 0, 30, 30);
        (void)t.SetState(kStateBlending, variant);
        (void)t.SetState(kStateOpacity, 100 + variant * 50);
        (void)t.SetState(kStateLineWidth, (3 + variant) << 16);
        (void)t.SetState(kStateColour, variant ? 0x07E0 : 0xF800);
        KitVertexBuffer buffer;
        Fill(buffer, {P(2, 2), P(28, 9), P(5, 27), P(27, 25)});
        // Many rounds give the two threads time to overlap.
        for (int i = 0; i < 200; ++i) {
            t.DrawBuffer(buffer, kModeOutline | kModeWidthFromState | kModeRoundJoins | kModeAntiAliased);
            // The temporary vector lives until the end of the full expression, so its data stays
            // valid throughout the call.
            t.FillPolygon(std::vector<Point16>{P(3, 3), P(20, 4), P(10, 20)}.data(), 3, 0x001F, kModeFill);
        }
    };
    Canvas alone0(32, 32), alone1(32, 32), shared0(32, 32), shared1(32, 32);
    // The reference pictures are finished before the second thread starts.
    draw(alone0.target, 0);
    draw(alone1.target, 1);
    std::thread other([&] { draw(shared1.target, 1); });
    draw(shared0.target, 0);
    // Joined before its bitmap is read, so the comparison does not race with the drawing.
    other.join();
    EXPECT_EQ(SurfaceArt(shared0.Pixels(), [](uint32_t v) { return static_cast<char>('A' + v % 26); }),
              SurfaceArt(alone0.Pixels(), [](uint32_t v) { return static_cast<char>('A' + v % 26); }));
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) ASSERT_EQ(shared1.Pixels().GetPixel(x, y), alone1.Pixels().GetPixel(x, y));
}

TEST(KitTargetDrawTest, BevelAndRoundJoinsFillTheOuterCorner) {
    struct Case {
        uint32_t joins;
        bool inner, outer;  // pixels (21, 3) and (22, 2) past the corner at (20, 4)
    };
    // The half width is 3, so a bevel cuts the corner along the line from (20, 1) to (23, 4),
    // where x - y = 19. Pixel (21, 3) gives 18 and is inside, (22, 2) gives 20 and is outside. A
    // round join reaches 3 from (20, 4) and takes in (22, 2), which is 2.83 away.
    for (const Case& c : {Case{0, true, false}, Case{kModeRoundJoins, true, true}}) {
        Canvas canvas(26, 26);
        KitVertexBuffer buffer;
        Fill(buffer, {P(4, 4), P(20, 4), P(20, 20)});
        ASSERT_TRUE(canvas.target.SetState(kStateColour, static_cast<int32_t>(kRed565)));
        ASSERT_TRUE(canvas.target.SetState(kStateLineWidth, 6 << 16));
        canvas.target.DrawBuffer(buffer, kModeOutline | kModeWidthFromState | c.joins);
        EXPECT_EQ(canvas.Pixels().GetPixel(21, 3) == kRed565, c.inner) << c.joins;
        EXPECT_EQ(canvas.Pixels().GetPixel(22, 2) == kRed565, c.outer) << c.joins;
        EXPECT_EQ(canvas.Pixels().GetPixel(4, 4), kRed565);  // the butt end is painted
        EXPECT_EQ(canvas.Pixels().GetPixel(3, 4), 0u);       // and nothing before it
    }
}
