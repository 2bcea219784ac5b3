#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gfx/IntRect.h"
#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace platform::gdi;
using gditest::TestCanvas;

namespace {

// Fixed cells at height -13: character height 13, leading 3, cell 16, descent 2,
// glyphs 8 x 11 on a 9-pixel advance.
constexpr int kCell = 16;
constexpr int kAdvance = 9;

struct FontScope {
    HDC dc;
    HFONT font;
    HGDIOBJ old;
    FontScope(HDC d, int32_t height, int32_t escapement = 0, int32_t weight = 400) : dc(d) {
        LogFont log;
        log.lfHeight = height;
        log.lfEscapement = escapement;
        log.lfWeight = weight;
        font = CreateFontIndirectW(&log);
        old = SelectObject(d, font);
    }
    ~FontScope() {
        SelectObject(dc, old);
        DeleteObject(font);
    }
};

gfx::IntRect InkBox(const TestCanvas& c, uint16_t value) {
    gfx::IntRect box{c.width, c.height, -1, -1};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == value) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                            std::max(box.bottom, y + 1)};
    return box;
}

class GdiText : public ::testing::Test {
protected:
    void SetUp() override { SetFontEngine(std::make_shared<platform::text::FixedCellFontEngine>()); }
};

}  // namespace

TEST_F(GdiText, FixedCellMetrics) {
    TestCanvas canvas(8, 8);
    FontScope font(canvas.dc, -13);
    TextMetricW tm;
    ASSERT_TRUE(GetTextMetricsW(canvas.dc, &tm));
    EXPECT_EQ(tm.tmHeight, kCell);
    EXPECT_EQ(tm.tmAscent, 14);
    EXPECT_EQ(tm.tmDescent, 2);
    EXPECT_EQ(tm.tmInternalLeading, 3);
    EXPECT_EQ(tm.tmAveCharWidth, kAdvance);

    FontScope bold(canvas.dc, -13, 0, 700);
    ASSERT_TRUE(GetTextMetricsW(canvas.dc, &tm));
    EXPECT_EQ(tm.tmAveCharWidth, kAdvance + 1);
    EXPECT_EQ(tm.tmWeight, 700);
}

TEST_F(GdiText, ExtentsPerUnitAndFit) {
    TestCanvas canvas(8, 8);
    FontScope font(canvas.dc, -13);
    int extents[3] = {};
    int fit = -1;
    Size size;
    ASSERT_TRUE(GetTextExtentExPoint(canvas.dc, u"abc", 3, 2 * kAdvance, &fit, extents, &size));
    EXPECT_EQ(extents[0], kAdvance);
    EXPECT_EQ(extents[1], 2 * kAdvance);
    EXPECT_EQ(extents[2], 3 * kAdvance);
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(size, (Size{3 * kAdvance, kCell}));

    // A surrogate pair is two units of one glyph.
    const char16_t pair[] = {u'a', 0xD83D, 0xDE00, u'b'};
    int pairExtents[4] = {};
    ASSERT_TRUE(GetTextExtentExPoint(canvas.dc, pair, 4, 1000, nullptr, pairExtents, &size));
    EXPECT_EQ(pairExtents[1], 2 * kAdvance);
    EXPECT_EQ(pairExtents[2], 2 * kAdvance);
    EXPECT_EQ(size.cx, 3 * kAdvance);
}

TEST_F(GdiText, DrawTextCalculatesAndCentres) {
    TestCanvas canvas(60, 40);
    FontScope font(canvas.dc, -13);
    Rect r{5, 5, 5, 5};
    EXPECT_EQ(DrawTextW(canvas.dc, u"a\nbb", -1, &r, kDtCalcRect | kDtNoPrefix), 2 * kCell);
    EXPECT_EQ(r, (Rect{5, 5, 5 + 2 * kAdvance, 5 + 2 * kCell}));

    SetTextColor(canvas.dc, Rgb(255, 255, 255));
    SetBkMode(canvas.dc, kTransparent);
    Rect box{0, 0, 60, 40};
    EXPECT_EQ(DrawTextW(canvas.dc, u"II", 2, &box, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix), kCell);
    const gfx::IntRect ink = InkBox(canvas, 0xFFFF);
    ASSERT_FALSE(ink.IsEmpty());
    // The cell of "II" is 18 x 16 at (21, 12); the ink sits inside it, centred on the cell.
    EXPECT_GE(ink.left, 21);
    EXPECT_LE(ink.right, 39);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.bottom, 28);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 30, 1.5);
}

TEST_F(GdiText, OpaquePaintsTheCellTransparentOnlyInk) {
    TestCanvas canvas(30, 20);
    FontScope font(canvas.dc, -13);
    SetTextColor(canvas.dc, Rgb(255, 255, 255));
    SetBkColor(canvas.dc, Rgb(255, 0, 0));
    EXPECT_EQ(GetBkMode(canvas.dc), kOpaque);
    ASSERT_TRUE(ExtTextOut(canvas.dc, 1, 2, 0, nullptr, u"ab", 2, nullptr));
    EXPECT_EQ(InkBox(canvas, 0xF800).Intersect(gfx::IntRect{0, 0, 30, 20}), (gfx::IntRect{1, 2, 1 + 2 * kAdvance, 2 + kCell}));
    EXPECT_EQ(canvas.At(1, 2), 0xF800);
    EXPECT_EQ(canvas.At(0, 2), 0);

    TestCanvas clear(30, 20);
    FontScope clearFont(clear.dc, -13);
    SetTextColor(clear.dc, Rgb(255, 255, 255));
    SetBkColor(clear.dc, Rgb(255, 0, 0));
    SetBkMode(clear.dc, kTransparent);
    ASSERT_TRUE(ExtTextOut(clear.dc, 1, 2, 0, nullptr, u"ab", 2, nullptr));
    EXPECT_EQ(InkBox(clear, 0xF800).IsEmpty(), true);
    EXPECT_GT(clear.Count(), 0);
}

TEST_F(GdiText, EscapementNineHundredDrawsUpward) {
    TestCanvas canvas(40, 60);
    FontScope font(canvas.dc, -13, 900);
    SetTextColor(canvas.dc, Rgb(255, 255, 255));
    SetBkMode(canvas.dc, kTransparent);
    ASSERT_TRUE(ExtTextOut(canvas.dc, 5, 50, 0, nullptr, u"----", 4, nullptr));
    const gfx::IntRect ink = InkBox(canvas, 0xFFFF);
    // Four dashes run up from y = 50 over 36 rows, in one column band right of x = 5.
    EXPECT_LE(ink.top, 50 - 3 * kAdvance);
    EXPECT_LE(ink.bottom, 50);
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.Width(), 2);
    EXPECT_GT(ink.Height(), 3 * kAdvance);
}

TEST_F(GdiText, SurrogatePairDrawsOneGlyphAndLoneSurrogateTheBox) {
    TestCanvas canvas(40, 20);
    FontScope font(canvas.dc, -13);
    SetTextColor(canvas.dc, Rgb(255, 255, 255));
    SetBkMode(canvas.dc, kTransparent);
    const char16_t pair[] = {0xD83D, 0xDE00};
    ASSERT_TRUE(ExtTextOut(canvas.dc, 0, 0, 0, nullptr, pair, 2, nullptr));
    const gfx::IntRect one = InkBox(canvas, 0xFFFF);
    EXPECT_LT(one.right, kAdvance + 1);  // one box, not two

    TestCanvas lone(40, 20);
    FontScope loneFont(lone.dc, -13);
    SetTextColor(lone.dc, Rgb(255, 255, 255));
    SetBkMode(lone.dc, kTransparent);
    const char16_t unpaired[] = {0xD83D, u'x'};
    ASSERT_TRUE(ExtTextOut(lone.dc, 0, 0, 0, nullptr, unpaired, 2, nullptr));
    // The missing-glyph box: its outline is in the first cell.
    EXPECT_EQ(lone.At(0, 3), 0xFFFF);
    EXPECT_EQ(lone.At(7, 13), 0xFFFF);
    EXPECT_EQ(lone.At(3, 8), 0);
}

// A run turned by any escapement keeps its ink (count within rounding) and moves its
// centre of ink where the turn about the cell's corner puts it.
TEST_F(GdiText, TurnedRunsKeepTheirInkAboutTheCorner) {
    struct Ink {
        int count = 0;
        double cx = 0, cy = 0;
    };
    auto draw = [](int32_t escapement) {
        TestCanvas canvas(120, 120);
        FontScope font(canvas.dc, -13, escapement);
        SetTextColor(canvas.dc, Rgb(255, 255, 255));
        SetBkMode(canvas.dc, kTransparent);
        EXPECT_TRUE(ExtTextOut(canvas.dc, 60, 60, 0, nullptr, u"-=-=", 4, nullptr));
        Ink ink;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (canvas.At(x, y)) ink.count++, ink.cx += x + 0.5 - 60, ink.cy += y + 0.5 - 60;
        ink.cx /= ink.count;
        ink.cy /= ink.count;
        return ink;
    };
    const Ink flat = draw(0);
    ASSERT_GT(flat.count, 0);
    for (int32_t e : {200, 450, 900, 1350, 1800, 2250, 2700, 3150, -900, 3800}) {
        const Ink turned = draw(e);
        const double a = e * M_PI / 1800.0;
        EXPECT_NEAR(turned.count, flat.count, flat.count * 0.25) << e;
        EXPECT_NEAR(turned.cx, flat.cx * std::cos(a) + flat.cy * std::sin(a), 1.5) << e;
        EXPECT_NEAR(turned.cy, -flat.cx * std::sin(a) + flat.cy * std::cos(a), 1.5) << e;
    }
}

// A run drawn right after another of the same face draws its own text, and the same text
// in another font draws in that font: the kept mask of the last run is not reused for them.
TEST_F(GdiText, EachRunDrawsItsOwnTextAndFont) {
    struct Step {
        const char16_t* text;
        int32_t weight;
    };
    auto draw = [](const std::vector<Step>& steps) {
        auto canvas = std::make_unique<TestCanvas>(40, 20);
        SetTextColor(canvas->dc, Rgb(255, 255, 255));
        SetBkMode(canvas->dc, kTransparent);
        // One font of each weight for all the steps, as a label's halo and text share one.
        LogFont regular, bold;
        regular.lfHeight = bold.lfHeight = -13;
        bold.lfWeight = 700;
        const HFONT fonts[] = {CreateFontIndirectW(&regular), CreateFontIndirectW(&bold)};
        const HGDIOBJ old = SelectObject(canvas->dc, fonts[0]);
        for (const Step& s : steps) {
            SelectObject(canvas->dc, fonts[s.weight == 700 ? 1 : 0]);
            EXPECT_TRUE(ExtTextOut(canvas->dc, 1, 2, 0, nullptr, s.text, 2, nullptr));
        }
        SelectObject(canvas->dc, old);
        for (HFONT f : fonts) DeleteObject(f);
        return std::vector<uint16_t>(canvas->bits, canvas->bits + canvas->width * canvas->height);
    };
    // A run of spaces in between draws no ink and leaves nothing of the run before it.
    EXPECT_EQ(draw({{u"ab", 400}, {u"ac", 400}}), draw({{u"ab", 400}, {u"  ", 400}, {u"ac", 400}}));
    EXPECT_NE(draw({{u"ab", 400}, {u"ac", 400}}), draw({{u"ab", 400}, {u"ab", 400}}));
    // The same text bold after regular.
    EXPECT_EQ(draw({{u"ac", 400}, {u"ac", 700}}), draw({{u"ac", 400}, {u"  ", 400}, {u"ac", 700}}));
    EXPECT_NE(draw({{u"ac", 400}, {u"ac", 700}}), draw({{u"ac", 400}, {u"ac", 400}}));
}

// Every pixel of a turned run takes the texel under its centre, turned back about the
// cell's corner, and no pixel outside the cell is touched (nor, transparent, one without
// ink): checked pixel for pixel against the flat run, at positions the canvas cuts, for the
// same run drawn again and again.
TEST_F(GdiText, TurnedRunsTakeTheTexelUnderEachPixelCentre) {
    constexpr uint16_t kGround = 0x1234;
    int32_t w = 0, h = 0;  // the cell, from the opaque run
    for (int32_t mode : {kOpaque, kTransparent}) {
        auto fresh = [mode](int32_t w, int32_t h) {
            auto c = std::make_unique<TestCanvas>(w, h);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) c->bits[y * c->Stride() + x] = kGround;
            SetTextColor(c->dc, Rgb(255, 255, 255));
            SetBkColor(c->dc, Rgb(0, 0, 0));
            SetBkMode(c->dc, mode);
            return c;
        };
        const std::u16string text = u"-=Ab=-";
        // The flat run at the corner, and its cell's size from the opaque one.
        auto flat = fresh(80, 20);
        {
            FontScope font(flat->dc, -13, 0);
            ASSERT_TRUE(ExtTextOut(flat->dc, 0, 0, 0, nullptr, text.data(), static_cast<uint32_t>(text.size()), nullptr));
        }
        if (mode == kOpaque) {
            while (w < flat->width && flat->At(w, 0) != kGround) ++w;
            while (h < flat->height && flat->At(0, h) != kGround) ++h;
        }
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        for (int32_t e : {0, 20, 370, 450, 900, 1350, 1800, 2250, 2700, 3150, 3580, -900}) {
            const double a = e * M_PI / 1800.0;
            double c = std::cos(a), s = std::sin(a);
            if (e == 0) c = 1, s = 0;
            if (e == 900) c = 0, s = 1;
            if (e == 1800) c = -1, s = 0;
            if (e == 2700 || e == -900) c = 0, s = -1;
            // Inside, cut by each side, and mostly outside.
            for (auto [x, y] : {std::pair<int32_t, int32_t>{40, 40}, {3, 41}, {77, 38}, {39, 2}, {41, 78}, {-30, -25}, {40, 40}}) {
                SCOPED_TRACE(::testing::Message() << "mode " << mode << " escapement " << e << " at " << x << ", " << y);
                auto turned = fresh(80, 80);
                FontScope font(turned->dc, -13, e);
                ASSERT_TRUE(
                    ExtTextOut(turned->dc, x, y, 0, nullptr, text.data(), static_cast<uint32_t>(text.size()), nullptr));
                int wrong = 0, painted = 0;
                for (int32_t py = 0; py < 80; ++py)
                    for (int32_t px = 0; px < 80; ++px) {
                        const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                        const auto u = static_cast<int32_t>(std::floor(dx * c - dy * s));
                        const auto v = static_cast<int32_t>(std::floor(dx * s + dy * c));
                        const uint16_t want = (u >= 0 && v >= 0 && u < w && v < h) ? flat->At(u, v) : kGround;
                        wrong += turned->At(px, py) != want ? 1 : 0;
                        painted += turned->At(px, py) != kGround ? 1 : 0;
                    }
                EXPECT_EQ(wrong, 0);
                if (x == 40) {
                    EXPECT_GT(painted, 20);
                }
            }
        }
    }
}

// Runs' masks are kept from call to call (and frame to frame) by face, text, underline and
// strike-out, their turned copies by escapement: a run drawn from a kept mask, after others
// or after the mask was pushed out by more texts than are kept, paints as a fresh one.
TEST_F(GdiText, KeptRunsPaintAsFreshOnes) {
    auto draw = [](const std::u16string& text, int32_t escapement, bool underline) {
        TestCanvas canvas(90, 90);
        LogFont log;
        log.lfHeight = -13;
        log.lfEscapement = escapement;
        log.lfUnderline = underline ? 1 : 0;
        const HFONT font = CreateFontIndirectW(&log);
        const HGDIOBJ old = SelectObject(canvas.dc, font);
        SetTextColor(canvas.dc, Rgb(255, 255, 255));
        SetBkMode(canvas.dc, kTransparent);
        EXPECT_TRUE(ExtTextOut(canvas.dc, 40, 45, 0, nullptr, text.data(), static_cast<uint32_t>(text.size()), nullptr));
        SelectObject(canvas.dc, old);
        DeleteObject(font);
        return std::vector<uint16_t>(canvas.bits, canvas.bits + canvas.width * canvas.height);
    };
    auto others = [&](int n) {
        for (int i = 0; i < n; ++i) (void)draw(u"x" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                                   std::u16string(1, static_cast<char16_t>(u'a' + i / 26)),
                                               0, false);
    };
    const std::u16string text = u"Ring";
    others(300);
    const std::vector<uint16_t> fresh = draw(text, 450, false);
    EXPECT_EQ(draw(text, 450, false), fresh);  // the same mask and turned copy
    EXPECT_NE(draw(text, 900, false), fresh);
    EXPECT_EQ(draw(text, 450, false), fresh);  // turned again after another angle
    others(100);
    EXPECT_EQ(draw(text, 450, false), fresh);  // kept past other texts
    const std::vector<uint16_t> underlined = draw(text, 450, true);
    EXPECT_NE(underlined, fresh);
    others(300);
    EXPECT_EQ(draw(text, 450, true), underlined);  // made again once pushed out
    EXPECT_EQ(draw(text, 450, false), fresh);
    EXPECT_NE(draw(u"Rink", 450, false), fresh);
}

// A text with its halo in one call paints the pixels of the nine calls it stands for: the
// halo colour at the eight one-pixel offsets, then the text, over a patterned background
// (so that every blend shows), with anti-aliased glyphs, turned and cut by the frame's
// edges; the opaque mode goes the nine calls' way.
TEST_F(GdiText, HaloTextPaintsAsNineRuns) {
    std::shared_ptr<platform::text::FontEngine> engine = platform::text::FreeTypeFontEngine::Create();
    if (!engine) GTEST_SKIP() << "no DejaVu Sans";
    SetFontEngine(engine);
    struct Case {
        int32_t x, y, escapement;
        int mode;
        size_t repeat;  // of the text: enough makes a box too large for a plan
        bool fixedCell = false;  // the test font: covers none or full only
    };
    // Cut by the right edge at several columns, so that rows end at every offset within the
    // plan's eight-pixel steps.
    const Case cases[] = {
        {20, 20, 0, kTransparent, 1},       {20, 30, 450, kTransparent, 1},  {40, 40, 900, kTransparent, 1},
        {30, 25, 3150, kTransparent, 1},    {-6, -5, 0, kTransparent, 1},    {70, 50, 300, kTransparent, 1},
        {-3, 55, 1800, kTransparent, 1},    {20, 20, 0, kOpaque, 1},         {30, 30, 450, kOpaque, 1},
        {-40, 30, 0, kTransparent, 200},    {51, 44, 0, kTransparent, 1},    {54, 44, 0, kTransparent, 1},
        {57, 20, 3150, kTransparent, 1},    {20, 20, 0, kTransparent, 1, true}, {30, 25, 450, kTransparent, 1, true},
        {-5, 10, 0, kTransparent, 1, true}, {50, 40, 0, kTransparent, 1, true}, {53, 41, 0, kTransparent, 1, true},
        {61, 30, 900, kTransparent, 1, true}, {30, 30, 0, kOpaque, 1, true},
    };
    const auto fixedCell = std::make_shared<platform::text::FixedCellFontEngine>();
    const COLORREF halo = Rgb(250, 240, 200), textColour = Rgb(20, 40, 90);
    auto draw = [&](const Case& c, bool together) {
        TestCanvas canvas(80, 64);
        for (int32_t i = 0; i < canvas.Stride() * canvas.height; ++i)
            canvas.bits[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
        LogFont log;
        log.lfHeight = -15;
        log.lfEscapement = c.escapement;
        const HFONT font = CreateFontIndirectW(&log);
        const HGDIOBJ old = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, c.mode);
        SetBkColor(canvas.dc, Rgb(0, 120, 0));
        std::u16string text;
        for (size_t i = 0; i < c.repeat; ++i) text += u"Wäldchen Ring";
        const auto count = static_cast<uint32_t>(text.size());
        SetTextColor(canvas.dc, textColour);
        if (together) {
            EXPECT_TRUE(HaloTextOut(canvas.dc, c.x, c.y, text.data(), count, halo));
            EXPECT_EQ(SetTextColor(canvas.dc, 0), textColour);
        } else {
            SetTextColor(canvas.dc, halo);
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    EXPECT_TRUE(ExtTextOut(canvas.dc, c.x + dx, c.y + dy, 0, nullptr, text.data(), count, nullptr));
                }
            }
            SetTextColor(canvas.dc, textColour);
            EXPECT_TRUE(ExtTextOut(canvas.dc, c.x, c.y, 0, nullptr, text.data(), count, nullptr));
        }
        SelectObject(canvas.dc, old);
        DeleteObject(font);
        return std::vector<uint16_t>(canvas.bits, canvas.bits + canvas.Stride() * canvas.height);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << c.escapement << " mode " << c.mode << " x"
                                        << c.repeat << (c.fixedCell ? " fixed cell" : ""));
        if (c.fixedCell) {
            SetFontEngine(fixedCell);
        } else {
            SetFontEngine(engine);
        }
        const std::vector<uint16_t> nine = draw(c, false);
        EXPECT_EQ(draw(c, true), nine);
        EXPECT_EQ(draw(c, true), nine);  // from the kept plan
    }
    SetFontEngine(std::make_shared<platform::text::FixedCellFontEngine>());
}
