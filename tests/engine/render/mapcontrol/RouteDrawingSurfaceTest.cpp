/*
 * Draws through the routing side's interface and judges the outcome by counting coloured pixels in
 * a bitmap. The order is CreateDrawingSurface, Lock to get the context, the drawing calls, EndDraw
 * into a target bitmap, then Unlock. View points are in hundredths of a pixel, whereas bitmap
 * sizes, line widths and the counted areas are in whole pixels.
 */
#include <gtest/gtest.h>

#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/mapcontrol/MapControlFixture.h"

namespace {

using namespace mapcontroltest;

constexpr uint32_t kRouteRed = 0x0000FF;
constexpr uint32_t kRouteGreen = 0x00FF00;

// Counts exact colour matches. The right and bottom edges are excluded, and the colour is first
// converted to the surface's own pixel format, since raw pixel values are compared.
int RoutePixelsIn(const IBitmapContext& frame, uint32_t bgr, gfx::IntRect area) {
    const gfx::Surface& pixels = frame.GetKitBitmap()->Pixels();
    const uint32_t native = testsupport::NativeColour(pixels, bgr);
    int n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x) n += pixels.GetPixel(x, y) == native ? 1 : 0;
    return n;
}

class RouteDrawingSurfaceTest : public MapControlFixture {};

// Routing draws through its own interface onto the map control's surface: each call must
// reach the renderer's operation of the same meaning.
TEST_F(RouteDrawingSurfaceTest, RoutingCallsArriveAsTheRenderersOperations) {
    InitControl();
    constexpr int32_t w = enginetest::kWidth;
    constexpr int32_t h = enginetest::kHeight;
    EXPECT_FALSE(control_->CreateDrawingSurface(0, h));
    quor::IntfPtr<IRouteDrawingSurface> surface = control_->CreateDrawingSurface(w, h);
    ASSERT_TRUE(surface);
    IRouteDrawingContext* context = surface->Lock();
    ASSERT_NE(context, nullptr);

    const GeoRect view = control_->GetVisibleArea();
    ViewPoint centre;
    ASSERT_TRUE(context->ProjectPoint(GeoPoint{(view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2}, centre));
    // Half the width in hundredths of a pixel is w * 50, and the tolerance of 200 allows two
    // pixels.
    EXPECT_NEAR(centre.x, w * 50, 200);
    EXPECT_NEAR(centre.y, h * 50, 200);

    IBitmapContextFPtr picture = CreateBitmapContext(8, 8);
    ASSERT_TRUE(picture);
    const gfx::Surface& source = picture->GetKitBitmap()->Pixels();
    // A picture of one colour can be stretched and still be found by exact colour.
    source.Fill(gfx::IntRect{0, 0, 8, 8}, testsupport::NativeColour(source, kRouteGreen));
    // Stretched to 40 x 20 pixels around (60, 60).
    EXPECT_TRUE(context->DrawBitmapScaled(ViewPoint{6000, 6000}, picture, 40, 20, 0));

    EXPECT_TRUE(context->SetLineColor(kRouteRed));
    EXPECT_TRUE(context->SetLineWidth(5));
    // In pixels this runs from x 20 to x 300 at y 200.
    const ViewPoint line[] = {{2000, 20000}, {30000, 20000}};
    EXPECT_TRUE(context->DrawPolyline(line, 2, 0));
    EXPECT_FALSE(context->DrawPolyline(line, -1, 0));

    IBitmapContextFPtr target = CreateBitmapContext(w, h);
    ASSERT_TRUE(target);
    EXPECT_TRUE(surface->EndDraw(*target));
    surface->Unlock();

    // The area leaves out 10 pixels at each end of the line. Over its 260 columns more than 4 of
    // the 5 pixels of line width must be red on average.
    EXPECT_GT(RoutePixelsIn(*target, kRouteRed, gfx::IntRect{30, 196, 290, 204}), 260 * 4);
    EXPECT_EQ(RoutePixelsIn(*target, kRouteRed, gfx::IntRect{0, 0, w, 190}), 0);
    // The picture covers x 40 to 80 and y 50 to 70. The area lies 2 pixels inside that, 36 by 16,
    // and has to be filled completely.
    EXPECT_GE(RoutePixelsIn(*target, kRouteGreen, gfx::IntRect{42, 52, 78, 68}), 36 * 16);
    EXPECT_EQ(RoutePixelsIn(*target, kRouteGreen, gfx::IntRect{90, 0, w, h}), 0);
}

TEST_F(RouteDrawingSurfaceTest, NestedLocksKeepTheContextUntilTheLastUnlock) {
    InitControl();
    quor::IntfPtr<IRouteDrawingSurface> surface = control_->CreateDrawingSurface(enginetest::kWidth, enginetest::kHeight);
    ASSERT_TRUE(surface);
    IRouteDrawingContext* outer = surface->Lock();
    ASSERT_NE(outer, nullptr);
    // A second Lock hands out the same context, and each Lock needs its own Unlock.
    EXPECT_EQ(surface->Lock(), outer);
    surface->Unlock();
    EXPECT_TRUE(outer->SetLineWidth(3));
    surface->Unlock();
    // Unlocked, the adapter no longer reaches the renderer's context.
    EXPECT_FALSE(outer->SetLineWidth(3));
}

}  // namespace
