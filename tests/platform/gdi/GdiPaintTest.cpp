/*
 * Drives one window through invalidation, the message queue and BeginPaint/EndPaint, with a bound
 * surface recording what was drawn. Invalid rectangles add up until a paint takes them, and the
 * paint message waits behind posted messages. The surface's dirty rectangle then shows how far
 * drawing really reached.
 */
#include <gtest/gtest.h>

#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/time/Clock.h"
#include "platform/windows/Window.h"

namespace {

using namespace platform;
using namespace platform::gdi;

class GdiPaintTest : public ::testing::Test {
protected:
    GdiPaintTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"GdiPaintTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
        surface_ = display::WindowSurface::Create(480, 272, 16);
        // Drawing through the window's DC lands in this surface, whose dirty rectangle the test
        // reads.
        display::WindowSurface::Bind(window_, surface_);
    }
    ~GdiPaintTest() override {
        // Runs while surface_ is still alive, since members are destroyed after this body; the
        // binding goes before the window does.
        display::WindowSurface::Bind(nullptr, nullptr);
        DestroyWindow(window_);
    }
    VirtualClock clock_;
    WindowHandle window_ = nullptr;
    std::shared_ptr<display::WindowSurface> surface_;
};

TEST_F(GdiPaintTest, PaintComesAfterPostedMessagesAndBeginPaintValidates) {
    const UpdateRect a{10, 10, 20, 20}, b{30, 5, 40, 15};
    ASSERT_TRUE(InvalidateRect(window_, &a, false));
    // Only this call asks for erasing, yet the flag holds for the joined update region.
    ASSERT_TRUE(InvalidateRect(window_, &b, true));
    ASSERT_TRUE(PostMessage(window_, kWmUser, 1, 2));
    Message m;
    ASSERT_EQ(GetMessage(&m), 1);
    EXPECT_EQ(m.message, kWmUser);
    ASSERT_EQ(GetMessage(&m), 1);
    EXPECT_EQ(m.message, kWmPaint);
    EXPECT_EQ(m.window, window_);
    ASSERT_TRUE(PeekMessage(&m, window_, 0, 0, kPmNoRemove));  // stays until painted
    EXPECT_EQ(m.message, kWmPaint);

    PaintStruct paint;
    HDC dc = BeginPaint(window_, &paint);
    ASSERT_NE(dc, nullptr);
    // The box around both rectangles: left 10 and bottom 20 come from a, top 5 and right 40 from
    // b.
    EXPECT_EQ(paint.rcPaint, (Rect{10, 5, 40, 20}));
    EXPECT_TRUE(paint.fErase);
    // Empties the dirty record so that the next reading holds the fill alone.
    surface_->TakeDirty();
    const Rect all{0, 0, 480, 272};
    FillRect(dc, &all, GetStockObject(kWhiteBrush));
    // The fill asked for the whole 480 x 272 window but was clipped to the update rectangle.
    EXPECT_EQ(surface_->TakeDirty(), (gfx::IntRect{10, 5, 40, 20}));
    EXPECT_TRUE(EndPaint(window_, &paint));
    EXPECT_FALSE(PeekMessage(&m, window_));
    EXPECT_EQ(GetObjectType(dc), 0u);

    // The default procedure validates too, so an unpainted window does not spin.
    ASSERT_TRUE(InvalidateRect(window_, nullptr, false));
    ASSERT_TRUE(PeekMessage(&m, window_));
    DispatchMessage(m);
    EXPECT_FALSE(PeekMessage(&m, window_));
}

}  // namespace
