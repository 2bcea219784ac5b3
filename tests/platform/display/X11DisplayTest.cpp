/*
 * Runs the X11 display against a virtual X server and checks it from outside through a second
 * connection. That connection reads the window's pixels back and sends it synthetic events. Frames
 * travel from the surface through Present to the window, and input travels back as messages in the
 * queue of the program's window. Without Xvfb the test is skipped.
 */
#include "platform/display/X11Display.h"

#include <gtest/gtest.h>

#include "platform/threads/Sync.h"
#include "platform/windows/Window.h"
#include "tests/support/Xvfb.h"

// Xlib's macros (None, Status) would break the headers above; it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>

namespace {

using namespace platform;
using namespace platform::display;

class X11DisplayTest : public ::testing::Test {
protected:
    // GoogleTest runs TearDown even after a skip or a fatal failure here, so members set later may
    // still be null there.
    void SetUp() override {
        if (!testsupport::Xvfb::Available()) GTEST_SKIP() << "no Xvfb";
        xvfb_ = std::make_unique<testsupport::Xvfb>();
        ASSERT_FALSE(xvfb_->Name().empty());
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"X11DisplayTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
        // Kept in a static because the display gets the window through Main, a static function
        // without access to the fixture.
        main_ = window_;
        surface_ = WindowSurface::Create(480, 272, 16);
        viewer_ = XOpenDisplay(xvfb_->Name().c_str());
        ASSERT_NE(viewer_, nullptr);
    }
    void TearDown() override {
        // Both client connections close before the server stops, since Xlib by default ends the
        // process when its server goes away.
        display_.reset();
        if (viewer_) XCloseDisplay(viewer_);
        if (window_) DestroyWindow(window_);
        xvfb_.reset();
    }
    static WindowHandle Main() { return main_; }
    // Waits up to 10 seconds in slices of 100 ms. Messages of other kinds are taken out and lost,
    // so callers must ask in order of arrival.
    bool WaitMessage(uint32_t message, Message& out) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (WaitForMessage(100) != kWaitObject0) continue;
            while (PeekMessage(&out, window_)) {
                if (out.message == message) return true;
            }
        }
        return false;
    }
    void Send(XEvent& e, long mask) {
        e.xany.window = display_->WindowId();
        XSendEvent(viewer_, display_->WindowId(), False, mask, &e);
        // Xlib buffers requests; without the flush the event could stay in this process while the
        // test waits for it.
        XFlush(viewer_);
    }

    static inline WindowHandle main_ = nullptr;
    std::unique_ptr<testsupport::Xvfb> xvfb_;
    WindowHandle window_ = nullptr;
    std::shared_ptr<WindowSurface> surface_;
    std::unique_ptr<X11Display> display_;
    Display* viewer_ = nullptr;
};

TEST_F(X11DisplayTest, ShowsFramesAndDeliversInput) {
    // Scale 2 makes the 480x272 surface a 960x544 window.
    display_ = X11Display::Open(xvfb_->Name().c_str(), surface_, 2, &Main);
    ASSERT_NE(display_, nullptr);
    ASSERT_TRUE(display_->WaitPresented(1, 10000));
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(viewer_, display_->WindowId(), &attributes));
    EXPECT_EQ(attributes.width, 960);
    EXPECT_EQ(attributes.height, 544);

    // A frame: a gradient in the top-left corner.
    const uint64_t before = display_->Presented();
    {
        // Pixels and dirty mark change under one lock, so a reader holding the same mutex sees
        // neither a half-drawn gradient nor an unmarked one.
        std::lock_guard<std::mutex> lock(surface_->Mutex());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) surface_->Pixels().SetPixel(x, y, static_cast<uint32_t>(x * 4099 + y * 33));
        surface_->AddDirty(gfx::IntRect{0, 0, 16, 16});
    }
    display_->Present();
    ASSERT_TRUE(display_->WaitPresented(before + 1, 10000));
    // An expose may have been shown just before; the frame is on screen by the next one.
    auto shown = [&] {
        XImage* image = XGetImage(viewer_, display_->WindowId(), 0, 0, 32, 32, AllPlanes, ZPixmap);
        if (!image) return false;
        bool same = true;
        for (int y = 0; y < 32 && same; ++y) {
            for (int x = 0; x < 32 && same; ++x) {
                // Each surface pixel covers a 2x2 block on screen, so screen pixels 6 and 7 both
                // come from surface pixel 3.
                const gfx::Rgba c = gfx::Unpack565(static_cast<uint32_t>((x / 2) * 4099 + (y / 2) * 33) & 0xFFFF);
                const unsigned long expected = (unsigned long)c.r << 16 | (unsigned long)c.g << 8 | c.b;
                // Only the low 24 bits hold colour; the byte above them is masked off.
                same = (XGetPixel(image, x, y) & 0xFFFFFF) == expected;
            }
        }
        XDestroyImage(image);
        return same;
    };
    bool matched = shown();
    // At most 50 rounds of 200 ms, about 10 seconds. A timed-out wait is no failure in itself;
    // only the pixels decide.
    for (int i = 0; i < 50 && !matched; ++i) {
        display_->Present();
        display_->WaitPresented(display_->Presented() + 1, 200);
        matched = shown();
    }
    EXPECT_TRUE(matched);

    XEvent press{};
    press.type = ButtonPress;
    press.xbutton.button = Button1;
    press.xbutton.x = 241;
    // Halved and cut, (241, 137) must arrive as (120, 68).
    press.xbutton.y = 137;
    press.xbutton.same_screen = True;
    Send(press, ButtonPressMask);
    Message m;
    ASSERT_TRUE(WaitMessage(kWmLButtonDown, m));
    EXPECT_EQ(m.lParam, (68 << 16) | 120);

    XEvent close{};
    close.type = ClientMessage;
    close.xclient.format = 32;
    // This is how a window manager asks a window to close: a WM_PROTOCOLS message with
    // WM_DELETE_WINDOW as its first value. With an empty event mask the server sends it to the
    // client that created the window.
    close.xclient.message_type = XInternAtom(viewer_, "WM_PROTOCOLS", False);
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(viewer_, "WM_DELETE_WINDOW", False));
    Send(close, NoEventMask);
    ASSERT_TRUE(WaitMessage(kWmClose, m));

    const auto start = std::chrono::steady_clock::now();
    // Destroyed here to time the shutdown; the reset in TearDown then finds nothing to do.
    display_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
