/*
 * Checks the parts of the canvas that surround the primitives: clip areas, projecting points,
 * choosing styles, placing text, reusing the bitmap and handing over a finished frame. A test
 * opens a frame through the fixture, calls the context and compares its state, its kit target or
 * the shared draw resources. Expected projected points come from the projection itself, so those
 * tests cover how the context uses it, not its formulas. Style selection works without a frame,
 * while colours need one.
 */
#include "engine/render/canvas/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/canvas/DrawingContext.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/engine/render/canvas/CanvasFixture.h"
#include "tests/engine/render/canvas/StubStyleSheet.h"

namespace {

using rendertest::DrawingContextFixture;

class CanvasTest : public DrawingContextFixture {};

TEST_F(CanvasTest, TheClipLiesTenPixelsOutsideAFlatView) {
    ASSERT_TRUE(BeginFlat(320, 240));
    // The canvas clip is in hundredths with ten pixels added on each side: 0 - 10 pixels is -1000,
    // 320 + 10 is 33000 and 240 + 10 is 25000.
    EXPECT_EQ(context_.GetClipRect(), (ClipRect{-1000, -1000, 33000, 25000}));
    // Given in whole pixels. The canvas widens it by ten, so left is (20 - 10) * 100 = 1000 and
    // right (100 + 10) * 100 = 11000, while the kit's clip gets no margin.
    ASSERT_TRUE(context_.SetClipRect(ScreenRect{20, 30, 100, 90}));
    EXPECT_EQ(context_.GetClipRect(), (ClipRect{1000, 2000, 11000, 10000}));
    // The kit takes the corners inclusive.
    EXPECT_EQ(Target().Clip(), (gfx::IntRect{20, 30, 101, 91}));
    // Opening only the kit's clip leaves the canvas's; resetting to the target sets both.
    ASSERT_TRUE(context_.ResetClip(false));
    EXPECT_EQ(Target().Clip(), (gfx::IntRect{0, 0, 320, 240}));
    EXPECT_EQ(context_.GetClipRect(), (ClipRect{1000, 2000, 11000, 10000}));
    ASSERT_TRUE(context_.ResetClip(true));
    EXPECT_EQ(context_.GetClipRect(), (ClipRect{-1000, -1000, 33000, 25000}));
}

TEST_F(CanvasTest, TheTiltedClipIsTheUntiltedAreaFromTheHorizonToBelowTheView) {
    // With the horizon at row 120 the top is 12000 * 2 = 24000, and the bottom, 50 rows below the
    // 240-row view, is 29000 * 2 = 58000. The sides are 0 + 7 and 32000 + 7, without the ten-pixel
    // margin of a flat view.
    const rendertest::HorizonProjection projection(320, 240, 120);
    ASSERT_TRUE(Begin(projection));
    // Top from row 120, bottom from row 290, through the projection's untilt (x + 7, 2 y).
    EXPECT_EQ(context_.GetClipRect(), (ClipRect{7, 24000, 32007, 58000}));
    // The kit clips at the horizon row.
    EXPECT_EQ(Target().Clip().top, 120);
}

TEST_F(CanvasTest, ProjectPointsBuildsRunsAroundInvisibleSegments) {
    const auto projection = rendertest::TiltedProjection(320, 240, 30);
    ASSERT_TRUE(Begin(*projection));
    // B and C lie far behind the viewer: only B-C is wholly invisible.
    const GeoPointMicro a{7990000, 50000000}, b{7990000, 49900000}, c{8010000, 49900000}, d{8010000, 50000000};
    const GeoPointMicro line[] = {a, b, c, d};
    ViewPoint out[4];
    size_t count = 0;
    ASSERT_TRUE(context_.ProjectPoints(line, 4, out, count, kProjectToScreen));
    ASSERT_EQ(count, 4u);
    ViewPoint a2, b2, c2, d2;
    // The ends of A-B and C-D are cut where they leave the visible area, so B and C are expected
    // at the cut positions and not at their own.
    ASSERT_TRUE(projection->ProjectSegment(a, b, a2, b2, true));
    ASSERT_TRUE(projection->ProjectSegment(c, d, c2, d2, true));
    EXPECT_EQ(out[0], a2);
    EXPECT_EQ(out[1], b2);
    EXPECT_EQ(out[2], c2);
    EXPECT_EQ(out[3], d2);
    // Confirms that the scene really has an invisible segment in the middle. a2 and b2 serve as
    // scratch output here, so this has to follow the comparisons above.
    EXPECT_FALSE(projection->ProjectSegment(b, c, a2, b2, true));

    // Two equal points give one; one point gives nothing and fails.
    const GeoPointMicro same[] = {a, a};
    EXPECT_TRUE(context_.ProjectPoints(same, 2, out, count, kProjectToScreen));
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(context_.ProjectPoints(same, 1, out, count, kProjectToScreen));
    EXPECT_EQ(count, 0u);
    // Float degrees go through millionths rounded half away from zero.
    const GeoPoint degrees[] = {{7.99f, 50.0f}, {8.01f, 50.0f}};
    // 7.99f is really about 7.98999977, or 7989999.77 millionths, which rounds to 7990000.
    // Truncating would lose a millionth.
    ASSERT_TRUE(context_.ProjectPoints(degrees, 2, out, count, kProjectToFlatView));
    EXPECT_EQ(count, 2u);
}

TEST_F(CanvasTest, SinglePointsAndVisibility) {
    const auto projection = rendertest::TiltedProjection(320, 240, 30);
    ASSERT_TRUE(Begin(*projection));
    ViewPoint view;
    // A point behind the viewer ends on the border along the line from the centre.
    ASSERT_TRUE(context_.ProjectPoint(GeoPointMicro{8000000, 49900000}, view, kProjectToScreen));
    EXPECT_TRUE(context_.IsVisible(ViewPoint{16000, 12000}));
    // Five pixels left of the screen counts as invisible, although the clip of a flat view would
    // still include it.
    EXPECT_FALSE(context_.IsVisible(ViewPoint{-500, 12000}));
    EXPECT_TRUE(context_.IsVisible(GeoPointMicro{8000000, 50000000}));
    GeoPointMicro back;
    ASSERT_TRUE(context_.UnprojectPoint(ViewPoint{16000, 12000}, back));
    EXPECT_EQ(back, (GeoPointMicro{8000000, 50000000}));
    EXPECT_TRUE(context_.Is3D());
    EXPECT_EQ(context_.GetHorizon(), projection->GetHorizonRow());
}

TEST_F(CanvasTest, SelectStyleTakesLinesThenAreasFromClass1000AndIconsBelow) {
    rendertest::StubStyleSheet sheet;
    EXPECT_FALSE(context_.SelectStyle(1000));  // no sheet
    // The sheet is filled after this call and the new entries are found, so the context looks them
    // up in this object, which must stay alive while styles are selected.
    context_.SetStyleSheet(&sheet);
    sheet.areas.emplace(1000, rendertest::StubAreaStyle(0x00FF00));
    ASSERT_TRUE(context_.SelectStyle(1000));
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Area);
    // Class 1000 now has both an area and a line, and the line wins.
    sheet.lines.emplace(1000, rendertest::StubLineStyle(0xFF, 3));
    ASSERT_TRUE(context_.SelectStyle(1000));
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Line);
    // Below 1000 only icons count; a failed selection keeps the previous one.
    sheet.lines.emplace(999, rendertest::StubLineStyle(0xFF, 3));
    sheet.areas.emplace(999, rendertest::StubAreaStyle(0xFF));
    // Neither the line nor the area of class 999 is considered, and the line selected before stays
    // selected.
    EXPECT_FALSE(context_.SelectStyle(999));
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Line);
    sheet.icons.emplace(999, rendertest::StubIconStyle());
    ASSERT_TRUE(context_.SelectStyle(999));
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Icon);
}

TEST_F(CanvasTest, TextGoesToTheLabelPlacerWithItsWeightAndOffset) {
    EXPECT_FALSE(context_.SetFillColor(0x123456));  // no bitmap yet
    ASSERT_TRUE(BeginFlat(320, 240));
    // The fill colour becomes the text colour of a label and the line colour its halo, so both are
    // set before the text is drawn.
    ASSERT_TRUE(context_.SetFillColor(0x3C3C3C));
    ASSERT_TRUE(context_.SetLineColor(0xDCDCDC));
    LabelPlacer& labels = options_->GetResources()->labelSet;
    context_.DrawText(ViewPoint{10000, 10000}, L"Plain", 13, 0, 0, 0);
    context_.DrawText(ViewPoint{10000, 20000}, L"Bold", 14, 0, 5, 0);
    ASSERT_EQ(labels.GetLabelCount(), 2u);
    // Labels are told apart by their text, so the test does not depend on the order in which the
    // placer keeps them.
    for (const MapLabel& label : labels.Labels()) {
        const platform::gdi::LogFont* font = labels.Fonts().GetLogFont(label.fontNumber);
        ASSERT_NE(font, nullptr);
        const bool bold = label.text == L"Bold";
        EXPECT_EQ(font->lfWeight, bold ? 700 : 400) << std::string(label.text.begin(), label.text.end());
        // A negative lfHeight asks for a character height, without the internal leading of the
        // cell.
        EXPECT_EQ(font->lfHeight, bold ? -14 : -13);
        EXPECT_EQ(label.textOffset.x, 0);
        // Matches half the font size in whole pixels: 14 / 2 = 7 and 13 / 2 = 6.
        EXPECT_EQ(label.textOffset.y, bold ? 7 : 6);
        EXPECT_EQ(label.textColour, 0x3C3C3Cu);
        EXPECT_EQ(label.haloColour, 0xDCDCDCu);
    }
    CanvasTextSize size;
    context_.GetTextExtent(size, L"AB", 13, 0);
    // Real measurements depend on the font, so it is enough that they are positive.
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
}

TEST_F(CanvasTest, ASmallerViewKeepsTheLargerBitmap) {
    ASSERT_TRUE(BeginFlat(320, 240));
    // Held, so that a replacement cannot be made at the freed address.
    const IBitmapContextFPtr held = context_.GetOffscreenBitmap();
    const IBitmapContext* first = held.Get();
    ASSERT_TRUE(BeginFlat(160, 120));
    EXPECT_EQ(context_.GetOffscreenBitmap().Get(), first);
    // The width reported is that of the view, not that of the 320-pixel bitmap kept behind it.
    EXPECT_EQ(context_.GetWidth(), 160);
    // The height still fits, but 400 columns do not fit into 320, and one dimension is enough to
    // need a new bitmap.
    ASSERT_TRUE(BeginFlat(400, 240));
    EXPECT_NE(context_.GetOffscreenBitmap().Get(), first);
    EXPECT_EQ(context_.GetOffscreenBitmap()->GetWidth(), 400);
}

TEST_F(CanvasTest, EndDrawHandsTheFrameOver) {
    rendertest::StubStyleSheet sheet;
    context_.SetStyleSheet(&sheet);
    ASSERT_TRUE(BeginFlat(32, 24));
    Target().Clear(Native(0x0000FF));
    IBitmapContextFPtr screen = CreateBitmapContext(32, 24);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(context_.EndDraw(*screen));
    // The last pixel of the bottom row shows that the copy reaches the far corner of the frame.
    EXPECT_EQ(screen->GetKitBitmap()->Pixels().GetPixel(31, 23), Native(0x0000FF));
    MapDrawResources& resources = *options_->GetResources();
    // The resources refer to the same offscreen bitmap, not to a copy of it.
    EXPECT_EQ(resources.currentBitmap.Get(), context_.GetOffscreenBitmap().Get());
    EXPECT_EQ(resources.backgroundColour, sheet.background);
    // The anchor is the bottom right corner of the view in whole pixels.
    EXPECT_EQ(resources.compassAnchor, (ScreenPoint{32, 24}));
    EXPECT_EQ(resources.viewRect, (ScreenRect{0, 0, 32, 24}));
}

TEST_F(CanvasTest, GeographicFormsDrawFlatThroughTheViewForm) {
    ASSERT_TRUE(BeginFlat(32, 24));
    Target().Clear(Native(0xFFFFFF));
    ASSERT_TRUE(context_.SetFillColor(0x0000FF));
    // Millionths of a degree at 10 m/px: about 0.00014 degrees of longitude per pixel here.
    const GeoPoint square[] = {{7.9995f, 50.0003f}, {8.0005f, 50.0003f}, {8.0005f, 49.9997f}, {7.9995f, 49.9997f}};
    // The half width of 0.0005 degrees is about 3.6 pixels and the half height of 0.0003 about
    // 3.3, so the square covers the centre (16, 12) and stays far from (1, 1).
    context_.DrawPolygon(square, 4, 0);
    EXPECT_EQ(Frame().GetPixel(16, 12), Native(0x0000FF));
    EXPECT_EQ(Frame().GetPixel(1, 1), Native(0xFFFFFF));

    // A rectangle in millionths reaches east and south of its corner, rounded to pixels.
    const GeoPointMicro corner{8000000, 50000000};
    context_.DrawRectangle(corner, 500, 300, 0);
    const ScreenPoint a = context_.GetProjection()->GeoToScreen(corner);
    // The far corner is 500 millionths east and 300 south: 8000000 + 500 and 50000000 - 300.
    const ScreenPoint b = context_.GetProjection()->GeoToScreen({8000500, 49999700});
    const kit::KitVertexBuffer& buffer = *context_.GetVertexBuffer();
    // The buffer holds the last primitive drawn, a rectangle of four corners in which vertices 0
    // and 2 lie diagonally opposite.
    ASSERT_EQ(buffer.Committed(), 4u);
    // The difference is rounded, not each corner, so the size in pixels does not change with the
    // fraction of the corner's position. The shift turns whole pixels into 16.16 fixed point.
    EXPECT_EQ(buffer.Vertices()[2].x - buffer.Vertices()[0].x, RoundHundredths(b.x - a.x) << 16);
    EXPECT_EQ(buffer.Vertices()[2].y - buffer.Vertices()[0].y, RoundHundredths(b.y - a.y) << 16);
    EXPECT_GT(b.y, a.y);
}

}  // namespace
