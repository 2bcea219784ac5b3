/*
 * Draws through window DCs into an in-memory surface and reads the result back as device caps,
 * dirty rectangles, captured pixels and a PNG file. The fixture owns one window, and each test
 * binds a surface of its own size and depth to it. The display configuration and the binding are
 * shared state, so the destructor resets both. A DC can be had only after a surface is bound.
 */
#include "platform/display/HeadlessDisplay.h"

#include <unistd.h>

#include <string>

#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "platform/display/DisplayConfig.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

using namespace platform;
using namespace platform::display;
using namespace platform::gdi;

class HeadlessDisplayTest : public ::testing::Test {
protected:
    HeadlessDisplayTest() {
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"HeadlessDisplayTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
    }
    ~HeadlessDisplayTest() override {
        WindowSurface::Bind(nullptr, nullptr);
        SetCurrentDisplayConfig(DisplayConfig{});
        DestroyWindow(window_);
    }
    // Sets the configuration and the surface from the same numbers, so the caps and the pixels
    // agree. Some tests drop the result and go on drawing, so the binding has to keep the surface
    // alive.
    std::shared_ptr<WindowSurface> BindScreen(int32_t w, int32_t h, int32_t bpp) {
        DisplayConfig config;
        config.width = w;
        config.height = h;
        config.bitsPerPixel = bpp;
        SetCurrentDisplayConfig(config);
        auto surface = WindowSurface::Create(w, h, bpp);
        WindowSurface::Bind(window_, surface);
        return surface;
    }
    WindowHandle window_ = nullptr;
};

TEST_F(HeadlessDisplayTest, CapsFollowTheConfiguration) {
    struct Case {
        int32_t w, h, bpp;
    };
    for (const Case& c : {Case{480, 272, 16}, Case{320, 240, 24}, Case{240, 320, 32}}) {
        BindScreen(c.w, c.h, c.bpp);
        HDC dc = GetDC(window_);
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(GetObjectType(dc), kObjDc);
        EXPECT_EQ(GetDeviceCaps(dc, kBitsPixel), c.bpp);
        EXPECT_EQ(GetDeviceCaps(dc, kHorzRes), c.w);
        EXPECT_EQ(GetDeviceCaps(dc, kVertRes), c.h);
        EXPECT_EQ(GetDeviceCaps(dc, kLogPixelsX), 96);
        EXPECT_EQ(ReleaseDC(window_, dc), 1);
    }
    // Another window has no surface; the screen shares the main window's.
    EXPECT_EQ(GetDC(reinterpret_cast<WindowHandle>(0x1234)), nullptr);
    HDC screen = GetDC(nullptr);
    EXPECT_NE(screen, nullptr);
    ReleaseDC(nullptr, screen);
}

TEST_F(HeadlessDisplayTest, BlitToTheWindowChangesOnlyItsRectangleAndTheCaptureShowsIt) {
    auto surface = BindScreen(480, 272, 16);
    gditest::TestCanvas memory(480, 272);
    // Neighbouring pixels differ, so a shifted copy would show. The largest value, 479 * 131 + 271
    // * 7 = 64646, still fits 16 bits.
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 480; ++x) memory.bits[y * memory.Stride() + x] = static_cast<uint16_t>(x * 131 + y * 7);
    HDC dc = GetDC(window_);
    // Discards whatever was marked before, so the next call reports the blit alone.
    surface->TakeDirty();
    ASSERT_TRUE(BitBlt(dc, 100, 50, 40, 30, memory.dc, 100, 50, kSrcCopy));
    // Right and bottom are exclusive: 100 + 40 = 140 and 50 + 30 = 80.
    EXPECT_EQ(surface->TakeDirty(), (gfx::IntRect{100, 50, 140, 80}));

    HeadlessDisplay display(surface);
    gfx::Surface frame;
    ASSERT_TRUE(display.Capture(frame));
    for (int y = 0; y < 272; ++y) {
        for (int x = 0; x < 480; ++x) {
            const bool inside = x >= 100 && x < 140 && y >= 50 && y < 80;
            // Outside the blit the new surface must still read as zero.
            ASSERT_EQ(frame.GetPixel(x, y), inside ? memory.At(x, y) : 0u) << x << "," << y;
        }
    }
    ASSERT_TRUE(BitBlt(dc, 0, 0, 480, 272, memory.dc, 0, 0, kSrcCopy));
    ReleaseDC(window_, dc);

    // The PNG frame is the 565 pixels expanded to 8 bits per channel.
    const std::string path = (std::filesystem::temp_directory_path() / ("headless-frame-test-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(display.WriteFrame(path));
    png_image image{};
    // libpng's simplified reader wants a zeroed struct with the version set before the first call.
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    // Removed before the checks below, so their failure leaves no file behind.
    std::remove(path.c_str());
    ASSERT_EQ(image.width, 480u);
    ASSERT_EQ(image.height, 272u);
    for (int y = 0; y < 272; y += 7) {
        for (int x = 0; x < 480; x += 3) {
            const gfx::Rgba c = gfx::Unpack565(memory.At(x, y));
            // Rows are packed at three bytes per pixel, since a row stride of 0 was passed. Pixel
            // (3, 7) starts at (7 * 480 + 3) * 3 = 10089.
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * 480 + x) * 3];
            ASSERT_EQ(p[0], c.r);
            ASSERT_EQ(p[1], c.g);
            ASSERT_EQ(p[2], c.b);
        }
    }
}

// A screenshot: the 24-bit window shrunk into a 565 section.
TEST_F(HeadlessDisplayTest, WindowDcStretchesIntoASection) {
    BindScreen(320, 240, 24);
    HDC window = GetDC(window_);
    HBRUSH red = CreateSolidBrush(Rgb(255, 0, 0));
    const Rect left{0, 0, 160, 240};
    FillRect(window, &left, red);
    DeleteObject(red);
    gditest::TestCanvas shot(160, 120);
    // Halving puts the source edge at column 160 between target columns 79 and 80. Pure red
    // becomes 0xF800 in 565, with the five red bits on top.
    ASSERT_TRUE(StretchBlt(shot.dc, 0, 0, 160, 120, window, 0, 0, 320, 240, kSrcCopy));
    EXPECT_EQ(shot.At(0, 0), 0xF800);
    EXPECT_EQ(shot.At(79, 119), 0xF800);
    EXPECT_EQ(shot.At(80, 0), 0);
    ReleaseDC(window_, window);
}

}  // namespace
