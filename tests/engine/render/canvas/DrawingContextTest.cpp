/*
 * Checks what the drawing context passes to the kit: vertices in 16.16 fixed point, the draw mode
 * of each call, render states and the camera. A primitive writes its vertices into one shared
 * buffer and draws from it, so Vertices shows the last draw, while KitCalls shows how many draws
 * there were and in which mode. Tilted views add a step, in which points are untilted first and
 * then tilted again by the kit's camera. The last tests cover polygons that outgrow the buffer and
 * a context that has no buffer.
 */
#include "engine/render/canvas/DrawingContext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas/FixVector.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"
#include "platform/kit/KitCamera.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitVertexBuffer.h"
#include "tests/engine/render/canvas/CanvasFixture.h"
#include "tests/engine/render/canvas/StubStyleSheet.h"
#include "tests/support/SurfaceArt.h"

namespace {

using rendertest::DrawingContextFixture;

class DrawingContextTest : public DrawingContextFixture {
protected:
    // Returns a copy, because the next primitive writes over the buffer. Call it right after the
    // draw to be examined; a rectangle leaves the vertices of its outline.
    std::vector<kit::KitVertex> Vertices() {
        const kit::KitVertexBuffer& buffer = *context_.GetVertexBuffer();
        return {buffer.Vertices(), buffer.Vertices() + buffer.Committed()};
    }
};

// The vertex of an arc of radius r around the pixel (cx, cy) at a whole-degree angle.
kit::KitVertex ArcVertex(int32_t cx, int32_t cy, int32_t r, uint32_t degrees) {
    // Uses the same fixed-point arithmetic as the kit side, which allows exact comparison where
    // floating point would need a tolerance. Angles run counterclockwise on the screen: y grows
    // downwards, so the sine is subtracted.
    const int32_t angle = gfx::Mul16(static_cast<int32_t>(degrees) << 16, gfx::kFixedDegree);
    return {(cx << 16) + gfx::Mul16(r << 16, gfx::FixedCos(angle)), (cy << 16) - gfx::Mul16(r << 16, gfx::FixedSin(angle)),
            0};
}

TEST_F(DrawingContextTest, ArcsStepFiveDegreesFromAfterTheStartToTheEnd) {
    ASSERT_TRUE(BeginFlat(320, 240));
    struct Case {
        uint32_t start, end;
        size_t vertices;
        uint32_t first, last;
    };
    // The start itself is not a vertex: 0 to 90 gives 5, 10 .. 90, which is 18. From 0 to 92 the
    // end adds a short last step, making 19. 370 wraps to 10, leaving 15 and 20. 90 to 0 gives the
    // same arc as 0 to 90, so reversed ends do not go the long way round.
    for (const Case& c : {Case{0, 90, 18, 5, 90}, Case{0, 92, 19, 5, 92}, Case{370, 20, 2, 15, 20},
                          Case{90, 0, 18, 5, 90}}) {
        const auto calls = KitCalls([&] { context_.DrawArc(ViewPoint{16000, 12000}, c.start, c.end, 40, 0); });
        const auto v = Vertices();
        ASSERT_EQ(v.size(), c.vertices) << c.start << ".." << c.end;
        EXPECT_EQ(v.front().x, ArcVertex(160, 120, 40, c.first).x);
        EXPECT_EQ(v.front().y, ArcVertex(160, 120, 40, c.first).y);
        EXPECT_EQ(v.back().x, ArcVertex(160, 120, 40, c.last).x);
        EXPECT_EQ(v.back().y, ArcVertex(160, 120, 40, c.last).y);
        EXPECT_EQ(calls, (std::vector<std::wstring>{L"DrawBuffer(" + std::to_wstring(c.vertices) + L" vertices, 0x1812)"}));
    }
    // By the same rule 10 to 12 has no vertex but its end, and a line needs two. 30 to 30 spans
    // nothing, and neither does 370 to 10 once 370 has wrapped to 10.
    for (auto [start, end] : {std::pair{10u, 12u}, std::pair{30u, 30u}, std::pair{370u, 10u}})
        EXPECT_TRUE(KitCalls([&] { context_.DrawArc(ViewPoint{16000, 12000}, start, end, 40, 0); }).empty())
            << start << ".." << end;
}

TEST_F(DrawingContextTest, AFlatPolylineLeavingTheViewRunsTenPixelsOutsideIt) {
    ASSERT_TRUE(BeginFlat(320, 240));
    // The second and third points lie 50 pixels above the view. The two vertical segments are cut
    // at the clip border, at -10, and the horizontal one between them is moved onto that border,
    // so there are still four vertices.
    const ViewPoint out[] = {{5000, 5000}, {5000, -5000}, {8000, -5000}, {8000, 5000}};
    context_.DrawPolyline(out, 4, 0);
    const auto v = Vertices();
    ASSERT_EQ(v.size(), 4u);
    const int32_t expected[][2] = {{50, 50}, {50, -10}, {80, -10}, {80, 50}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0] << 16) << i;
        // Shifting a negative value left is undefined before C++20, so the shift is done on the
        // unsigned bits.
        EXPECT_EQ(v[i].y, static_cast<int32_t>(static_cast<uint32_t>(expected[i][1]) << 16)) << i;
    }
}

TEST_F(DrawingContextTest, TiltedPointsAreUntiltedAndHiddenOnesSkipped) {
    const auto projection = rendertest::TiltedProjection(320, 240, 30);
    ASSERT_TRUE(Begin(*projection));
    // Off the tilted screen: nothing.
    EXPECT_TRUE(KitCalls([&] { context_.DrawCircle(ViewPoint{-2000, 12000}, 5, 0); }).empty());
    // On it: drawn through the camera around the untilted, rounded centre.
    const ViewPoint at{10000, 20000};
    EXPECT_EQ(KitCalls([&] { context_.DrawCircle(at, 5, DrawFlagFixedWidth); }),
              (std::vector<std::wstring>{L"DrawBuffer(72 vertices, 0x800104)"}));
    // The expected centre is the untilted point rounded to whole pixels: 10049 hundredths would
    // give 100 and 10050 would give 101.
    const ScreenPoint flat = projection->UntiltPoint(at);
    const auto v = Vertices();
    // The first vertex of a circle is at angle 0, the radius of 5 pixels to the right of the
    // centre and level with it.
    EXPECT_EQ(v[0].x, ((flat.x + 50) / 100 << 16) + (5 << 16));
    EXPECT_EQ(v[0].y, (flat.y + 50) / 100 << 16);
    // Screen positions are drawn directly, flat positions through the camera as given.
    EXPECT_EQ(KitCalls([&] { context_.DrawLine(at, ViewPoint{12000, 20000}, DrawFlagScreen); }),
              (std::vector<std::wstring>{L"DrawBuffer(2 vertices, 0x1812)"}));
    // Same line as above, and the mode differs in a single bit, 0x800000, which the circle drawn
    // through the camera carries as well.
    EXPECT_EQ(KitCalls([&] { context_.DrawLine(at, ViewPoint{12000, 20000}, DrawFlagFlat); }),
              (std::vector<std::wstring>{L"DrawBuffer(2 vertices, 0x801812)"}));
    // 10000 hundredths arrive as pixel 100 unchanged, which shows that a flat position is not
    // untilted.
    EXPECT_EQ(Vertices()[0].x, 100 << 16);
}

TEST_F(DrawingContextTest, OpacitySwitchesBlendingOnlyWhenItChanges) {
    EXPECT_FALSE(context_.SetOpacity(128));  // no target yet
    ASSERT_TRUE(BeginFlat(32, 24));
    // Full opacity needs no blending, so 255 leaves it switched off, and the return to 255 below
    // switches it off again.
    ASSERT_TRUE(context_.SetOpacity(255));
    EXPECT_EQ(Target().GetState(kit::kStateBlending), 0);
    EXPECT_EQ(Target().GetState(kit::kStateOpacity), 255);
    ASSERT_TRUE(context_.SetOpacity(128));
    EXPECT_EQ(Target().GetState(kit::kStateBlending), 1);
    EXPECT_EQ(Target().GetState(kit::kStateOpacity), 128);
    // Going from one translucent value to another has to update the opacity even though blending
    // is already on.
    ASSERT_TRUE(context_.SetOpacity(64));
    EXPECT_EQ(Target().GetState(kit::kStateOpacity), 64);
    ASSERT_TRUE(context_.SetOpacity(255));
    EXPECT_EQ(Target().GetState(kit::kStateBlending), 0);
}

TEST_F(DrawingContextTest, ModesFollowTheFlagsAndThePrimitive) {
    ASSERT_TRUE(BeginFlat(320, 240));
    const ViewPoint square[] = {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}};
    // Modes are compared as whole numbers, so a bit added or lost by mistake fails the test, not
    // just a missing one for the flag given.
    EXPECT_EQ(KitCalls([&] { context_.DrawPolygon(square, 4, DrawFlagNoClip | DrawFlagKitAntiAliased); }),
              (std::vector<std::wstring>{L"DrawBuffer(4 vertices, 0x110004)"}));
    EXPECT_EQ(KitCalls([&] { context_.DrawPolyline(square, 4, DrawFlagKitNoEffect); }),
              (std::vector<std::wstring>{L"DrawBuffer(4 vertices, 0x21812)"}));
    EXPECT_EQ(KitCalls([&] { context_.DrawCircle(ViewPoint{16000, 12000}, 5, 0); }),
              (std::vector<std::wstring>{L"DrawBuffer(72 vertices, 0x104)"}));
    // Two draws, the fill and then the outline over it. The outline's mode differs from that of a
    // plain polyline, 0x1812, in the bit 0x8.
    EXPECT_EQ(KitCalls([&] { context_.DrawRectangle(ViewPoint{1000, 1000}, 10, 5, 0); }),
              (std::vector<std::wstring>{L"DrawBuffer(4 vertices, 0x104)", L"DrawBuffer(4 vertices, 0x181A)"}));
    // A line without clipping first opens the kit's clip to the whole target, as the traced
    // SetClip shows. The polygon above takes the same flag without that call.
    EXPECT_EQ(KitCalls([&] { context_.DrawLine(ViewPoint{0, 0}, ViewPoint{100, 100}, DrawFlagNoClip); }),
              (std::vector<std::wstring>{L"SetClip(0, 0, 320, 240)", L"DrawBuffer(2 vertices, 0x101812)"}));
    // Width or height 0, or a polyline of one point: nothing.
    EXPECT_TRUE(KitCalls([&] {
                    context_.DrawRectangle(ViewPoint{1000, 1000}, 0, 5, 0);
                    context_.DrawRectangle(ViewPoint{1000, 1000}, 5, 0, 0);
                    context_.DrawPolyline(square, 1, 0);
                    // A polygon needs three points, so two draw nothing.
                    context_.DrawPolygon(square, 2, 0);
                }).empty());
}

TEST_F(DrawingContextTest, KitPointsKeepTheHundredthsUnscaledBelowTheWholePixels) {
    ASSERT_TRUE(BeginFlat(320, 240));
    // 1234 splits into 12 pixels and 34 hundredths, and the 34 goes into the low 16 bits as it is,
    // not as 0.34 * 65536. For -150 the pixels are truncated towards zero, to -1, and the
    // remainder is stored without its sign.
    const ViewPoint line[] = {{1234, 5678}, {-150, 99}};
    context_.DrawPolyline(line, 2, DrawFlagNoClip);
    const auto v = Vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].x, (12 << 16) | 34);
    EXPECT_EQ(v[0].y, (56 << 16) | 78);
    EXPECT_EQ(v[1].x, static_cast<int32_t>(0xFFFF0000u | 50));  // -1 pixel, remainder 50
    EXPECT_EQ(v[1].y, 99);
}

TEST_F(DrawingContextTest, WidthsScaleBelowTheReferenceScale) {
    const auto projection = rendertest::FlatProjection(320, 240);
    struct Case {
        double scale;
        uint32_t flags;
        int32_t width;
    };
    // The results fit a reference scale of 4: at 2.0 a width of 3 becomes 3 * 4 / 2 = 6, at 4.0 it
    // stays 3, and at 8.0 it is not reduced. The fixed width flag switches the scaling off.
    for (const Case& c : {Case{2.0, 0, 6}, Case{4.0, 0, 3}, Case{8.0, 0, 3}, Case{2.0, DrawFlagFixedWidth, 3}}) {
        // Set before Begin, since the context takes its scale from the projection it is given
        // there.
        ASSERT_TRUE(projection->SetScale(c.scale));
        ASSERT_TRUE(Begin(*projection));
        ASSERT_TRUE(context_.SetLineWidth(3));
        context_.DrawLine(ViewPoint{1000, 1000}, ViewPoint{9000, 1000}, c.flags);
        EXPECT_EQ(Target().GetState(kit::kStateLineWidth), c.width << 16) << c.scale;
    }
    // With the option off, the scale that doubled the width above leaves it at 3.
    options_->scaleLineWidths = false;
    ASSERT_TRUE(projection->SetScale(2.0));
    ASSERT_TRUE(Begin(*projection));
    EXPECT_EQ(context_.ScaledWidth(3, 0), 3);
}

TEST_F(DrawingContextTest, CirclesAndLinesConsumeOnlyTheirOwnStyles) {
    rendertest::StubStyleSheet sheet;
    sheet.lines.emplace(1000, rendertest::StubLineStyle(0x0000FF, 5, 0x00FFFF, 2));
    sheet.areas.emplace(2000, rendertest::StubAreaStyle(0x00FF00));
    context_.SetStyleSheet(&sheet);
    ASSERT_TRUE(BeginFlat(320, 240));
    ASSERT_TRUE(context_.SelectStyle(1000));
    // A circle takes its look from area styles, so a selected line style is neither used nor used
    // up.
    context_.DrawCircle(ViewPoint{16000, 12000}, 5, 0);
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Line);
    // The line draws twice: the outer line, then the inner one over it.
    EXPECT_EQ(KitCalls([&] { context_.DrawLine(ViewPoint{1000, 1000}, ViewPoint{9000, 1000}, 0); }).size(), 2u);
    // A style lasts for one matching primitive. Code that draws several lines in a style has to
    // select it again before each.
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::None);
    // The inner line is drawn last, so its colour and width are what the kit is left with.
    EXPECT_EQ(Target().GetState(kit::kStateColour), static_cast<int32_t>(Native(0x00FFFF)));
    EXPECT_EQ(Target().GetState(kit::kStateLineWidth), 2 << 16);

    ASSERT_TRUE(context_.SelectStyle(2000));
    // The reverse case: a line leaves the area style alone, and the circle after it uses it up.
    context_.DrawLine(ViewPoint{1000, 1000}, ViewPoint{9000, 1000}, 0);
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::Area);
    context_.DrawCircle(ViewPoint{16000, 12000}, 5, 0);
    EXPECT_EQ(context_.GetSelectedStyleKind(), SelectedStyleKind::None);
    EXPECT_EQ(Target().GetState(kit::kStateColour), static_cast<int32_t>(Native(0x00FF00)));
}

TEST_F(DrawingContextTest, DeviceScaleEnlargesBitmapsAroundTheirCentre) {
    ASSERT_TRUE(BeginFlat(320, 240));
    // The count below relies on a background that differs from the red of the image.
    Target().Clear(0);
    IBitmapContextFPtr image = CreateBitmapContext(20, 10);
    ASSERT_TRUE(image);
    image->GetKitImage()->Clear(Native(0x0000FF));
    context_.SetDeviceScale(CanvasDeviceScale{1.5f, 1.5f});
    ASSERT_TRUE(context_.DrawBitmap(ViewPoint{16000, 12000}, image, 0.0f));
    // 20 x 10 pixels enlarged by 1.5 give 30 x 15.
    EXPECT_EQ(testsupport::CountPixels(Frame(), Native(0x0000FF)), 30 * 15);
    // left = round(160 - 15) = 145, top = round(120 - 7.5) = 113.
    EXPECT_EQ(Frame().GetPixel(145, 113), Native(0x0000FF));
    // The last column is 145 + 29 and the last row 113 + 14.
    EXPECT_EQ(Frame().GetPixel(174, 127), Native(0x0000FF));
    EXPECT_EQ(Frame().GetPixel(144, 113), 0u);
    // Drawing the bitmap has to leave the target in its drawing state, or the primitives that
    // follow in the same frame would fail.
    EXPECT_TRUE(Target().IsDrawing());
    EXPECT_FALSE(context_.DrawBitmap(ViewPoint{16000, 12000}, IBitmapContextFPtr(), 0.0f));
}

TEST_F(DrawingContextTest, AnUnchangedViewKeepsTheCamera) {
    const auto projection = rendertest::TiltedProjection(320, 240, 30);
    ASSERT_TRUE(Begin(*projection));
    const int32_t factor = Target().Camera().ProjectionFactor();
    // The camera as step 4 sets it: focal length from the view distance, depth state = focal length.
    EXPECT_NEAR(Target().Camera().FocalLength() / 65536.0, 200.0, 0.01);
    EXPECT_EQ(Target().GetState(kit::kStatePerspectiveDepth), Target().Camera().FocalLength());
    // Kept as a copy, so it can be compared after the context has computed a new rotation.
    const kit::KitMatrix rotation = context_.GetCameraRotation();
    // Spoil the camera: an unchanged view must not set it again.
    Target().Camera().Viewport(320, 240, 0, 0, 10 << 16, 10 << 16);
    const int32_t spoilt = Target().Camera().ProjectionFactor();
    // If spoiling the camera did not change the factor, the later check could not tell a kept
    // camera from one that was set again.
    ASSERT_NE(spoilt, factor);
    ASSERT_TRUE(context_.EndDraw(*CreateBitmapContext(320, 240)));
    // Starts from an empty set with one known label, so that the count after the next Begin tells
    // whether labels were kept or dropped.
    options_->GetResources()->labelSet.Clear();
    context_.DrawText(ViewPoint{16000, 20000}, L"Kept", 13, 0, 0, 0);
    ASSERT_TRUE(Begin(*projection));
    EXPECT_EQ(Target().Camera().ProjectionFactor(), spoilt);
    EXPECT_EQ(options_->GetResources()->labelSet.GetLabelCount(), 1u);
    // Another tilt sets it again and drops the labels.
    ASSERT_TRUE(projection->SetTilt(40));
    ASSERT_TRUE(Begin(*projection));
    // The original factor is back, since the new tilt alters the rotation and not the viewport.
    EXPECT_EQ(Target().Camera().ProjectionFactor(), factor);
    EXPECT_NE(context_.GetCameraRotation(), rotation);
    EXPECT_EQ(options_->GetResources()->labelSet.GetLabelCount(), 0u);
}

TEST_F(DrawingContextTest, CameraTranslationIsTheRotatedHalfViewPlusTheDepth) {
    // The 2 in sixth place carries y into z: 2 * 4 + 5 = 13, with x and y unchanged. Applying the
    // matrix the other way round would give y = 4 + 2 * 5 = 14, so the test also fixes the order
    // of the entries.
    const kit::KitMatrix m{1 << 16, 0, 0, 0, 1 << 16, 2 << 16, 0, 0, 1 << 16};
    kit::KitVector out{};
    FixMatrixApply(out, kit::KitVector{3 << 16, 4 << 16, 5 << 16}, m);
    EXPECT_EQ(out, (kit::KitVector{3 << 16, 4 << 16, (8 + 5) << 16}));
    // The output is also the first operand, so the addition has to work in place. The small values
    // are raw units of 1/65536.
    FixVectorAdd(out, out, kit::KitVector{1, 2, 3});
    EXPECT_EQ(out, (kit::KitVector{(3 << 16) + 1, (4 << 16) + 2, (13 << 16) + 3}));
}

TEST_F(DrawingContextTest, LongPolygonsDrawWhole) {
    // 5,000 points on a circle of 80 pixels: more than the buffer's first 1,024.
    ASSERT_TRUE(BeginFlat(320, 240));
    Target().Clear(0);
    ASSERT_TRUE(context_.SetFillColor(0x0000FF));
    std::vector<ViewPoint> ring;
    for (int i = 0; i < 5000; ++i) {
        const double a = 2 * M_PI * i / 5000;
        // Neighbours on the ring are about 2 * pi * 8000 / 5000 = 10 hundredths apart, so rounding
        // does not merge any of them and the full 5,000 are expected.
        ring.push_back({16000 + static_cast<int32_t>(std::lround(8000 * std::cos(a))),
                        12000 + static_cast<int32_t>(std::lround(8000 * std::sin(a)))});
    }
    context_.DrawPolygon(ring.data(), ring.size(), 0);
    EXPECT_EQ(context_.GetVertexBuffer()->Committed(), 5000u);
    // The area is about 20,106 pixels. The tolerance of 300 allows for the edge but not for a
    // missing slice of the polygon.
    EXPECT_NEAR(testsupport::CountPixels(Frame(), Native(0x0000FF)), M_PI * 80 * 80, 300);

    // 2,000 teeth poking out of the top of the clip: clipping makes 6,002 points of 4,002.
    std::vector<ViewPoint> comb;
    // Teeth stand 15 hundredths apart, so 2,000 of them span 300 pixels. Each tip, 50 pixels above
    // the view, is cut off at the clip border and replaced by two crossings: 2,000 feet + 4,000
    // crossings + the 2 points below = 6,002.
    for (int32_t i = 0; i < 2000; ++i) {
        comb.push_back({i * 15, 12000});
        comb.push_back({i * 15, -5000});
    }
    comb.push_back({30000, 20000});
    comb.push_back({0, 20000});
    Target().Clear(0);
    context_.DrawPolygon(comb.data(), comb.size(), 0);
    EXPECT_EQ(context_.GetVertexBuffer()->Committed(), 6002u);
    // Lies between the feet of the teeth at row 120 and the lower edge at row 200, in the solid
    // part of the comb.
    EXPECT_EQ(Frame().GetPixel(150, 150), Native(0x0000FF));
}

TEST_F(DrawingContextTest, WithoutAVertexBufferTheErrorIsRecordedAndNothingIsDrawn) {
    // The error is kept for the thread, so one left by earlier code would be taken for the one
    // expected here.
    ClearThreadErrorInfo();
    DrawingContext context([] { return std::unique_ptr<kit::KitVertexBuffer>(); });
    // The frame still opens without a buffer. The failure shows in the recorded error, not in the
    // result of BeginDraw.
    ASSERT_TRUE(context.BeginDraw(options_, ScreenRect{0, 0, 32, 24}, *rendertest::FlatProjection(32, 24)));
    const IErrorInfo* error = GetThreadErrorInfo();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent(), 8);
    EXPECT_EQ(error->GetCode(), 17);
    EXPECT_EQ(error->GetSeverity(), 2);
    EXPECT_EQ(error->GetLine(), -1);
    EXPECT_STREQ(error->GetDescription(), L"");
    const ViewPoint square[] = {{0, 0}, {1000, 0}, {1000, 1000}};
    // Goes through the six primitives that need vertices. The trace has to stay empty, so they
    // return before any kit drawing call instead of using the null buffer.
    const auto calls = KitCalls([&] {
        context.DrawCircle(ViewPoint{1600, 1200}, 5, 0);
        context.DrawLine(square[0], square[1], 0);
        context.DrawPolyline(square, 3, 0);
        context.DrawPolygon(square, 3, 0);
        context.DrawArc(ViewPoint{1600, 1200}, 0, 90, 5, 0);
        context.DrawRectangle(ViewPoint{0, 0}, 5, 5, 0);
    });
    EXPECT_TRUE(calls.empty());
    // Removes the expected error again, so that later tests on this thread do not find it.
    ClearThreadErrorInfo();
}

}  // namespace
