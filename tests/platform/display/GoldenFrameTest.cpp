// Whole screens drawn through GDI with the fixed-cell font, compared by the SHA-256 of
// their 565 pixels with tests/golden/frames.txt ("name WxH digest" per line). A mismatch
// writes the frame as PNG to the build's artifacts folder; QELMO_UPDATE_GOLDENS=1
// rewrites the list after the frames were looked at.
#include <gtest/gtest.h>

#include "platform/display/HeadlessDisplay.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/FixedCellFontEngine.h"
#include "platform/windows/Window.h"
#include "tests/support/FrameCheck.h"

namespace {

using namespace platform;
using namespace platform::gdi;

// Draws a screen with one window DC, as a program frame would.
void DrawLabels(HDC dc, int32_t width, int32_t height) {
    // The order of drawing is part of the digest: later shapes cover earlier ones, so moving a
    // step can change the pixels.
    HBRUSH ground = CreateSolidBrush(Rgb(0xF2, 0xEF, 0xE6));
    const Rect all{0, 0, width, height};
    FillRect(dc, &all, ground);
    DeleteObject(ground);

    HPEN road = CreatePen(kPsSolid, 5, Rgb(0xFF, 0xD0, 0x60));
    HGDIOBJ oldPen = SelectObject(dc, road);
    const Point path[] = {{10, height - 20}, {width / 3, height / 2}, {width - 30, height / 3}};
    Polyline(dc, path, 3);
    // The previous pen goes back in before the delete, since GDI objects must not be deleted while
    // selected into a DC. The brush above was only passed to FillRect, so it needed no such step.
    SelectObject(dc, oldPen);
    DeleteObject(road);

    LogFont log;
    // A negative height asks for 13 pixels of character height; a positive one would mean the
    // whole cell.
    log.lfHeight = -13;
    HFONT font = CreateFontIndirectW(&log);
    HGDIOBJ oldFont = SelectObject(dc, font);
    // Otherwise each of the nine text passes would fill its cells with the background colour and
    // wipe out the one before.
    SetBkMode(dc, kTransparent);
    SetTextColor(dc, 0xDCDCDC);
    // Eight light copies, one pixel off in each direction, form a halo. The centre is skipped
    // because the dark text lands there afterwards.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) ExtTextOut(dc, 20 + dx, 20 + dy, 0, nullptr, u"Hauptstrasse 12", 15, nullptr);
    SetTextColor(dc, 0x3C3C3C);
    ExtTextOut(dc, 20, 20, 0, nullptr, u"Hauptstrasse 12", 15, nullptr);
    SelectObject(dc, oldFont);

    // Escapement counts tenths of a degree, so 900 turns the text by 90 degrees to run upwards.
    // The first font stays alive for the shield label below.
    log.lfEscapement = 900;
    HFONT up = CreateFontIndirectW(&log);
    SelectObject(dc, up);
    ExtTextOut(dc, width - 20, height - 10, 0, nullptr, u"A7 North", 8, nullptr);
    SelectObject(dc, oldFont);
    DeleteObject(up);

    HBRUSH shield = CreateSolidBrush(Rgb(0, 0x60, 0xC0));
    HPEN edge = CreatePen(kPsSolid, 1, Rgb(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, shield);
    oldPen = SelectObject(dc, edge);
    // On a 480-pixel screen this box spans x 240 to 284 and y 40 to 58; the label is centred in
    // the same box.
    RoundRect(dc, width / 2, 40, width / 2 + 44, 58, 5, 5);
    Ellipse(dc, 30, height / 2, 50, height / 2 + 20);
    SelectObject(dc, font);
    SetTextColor(dc, Rgb(255, 255, 255));
    Rect box{width / 2, 40, width / 2 + 44, 58};
    DrawTextW(dc, u"E45", 3, &box, kDtCenter | kDtVCenter | kDtSingleLine | kDtNoPrefix);
    // The DC gets all three earlier objects back before any of the test's own are deleted.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(edge);
    DeleteObject(shield);
    DeleteObject(font);
}

class GoldenFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFontEngine(std::make_shared<platform::text::FixedCellFontEngine>());
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = L"GoldenFrameTestWindow";
        (void)RegisterClass(cls);
        window_ = CreateWindow(cls.className, L"main");
    }
    void TearDown() override {
        // Unbound before the window goes, so no binding is left for a destroyed handle.
        display::WindowSurface::Bind(nullptr, nullptr);
        DestroyWindow(window_);
    }
    WindowHandle window_ = nullptr;
};

TEST_F(GoldenFrameTest, ScreensMatchTheirDigests) {
    struct Screen {
        const char* name;
        int32_t width, height;
    };
    const Screen screens[] = {{"labels-480x272", 480, 272}, {"labels-320x240", 320, 240}, {"labels-240x320", 240, 320}};
    for (const Screen& s : screens) {
        auto surface = display::WindowSurface::Create(s.width, s.height, 16);
        // Must come before GetDC, which gives no DC for a window without a surface. Each pass
        // replaces the previous size's binding.
        display::WindowSurface::Bind(window_, surface);
        HDC dc = GetDC(window_);
        ASSERT_NE(dc, nullptr);
        DrawLabels(dc, s.width, s.height);
        ReleaseDC(window_, dc);
        gfx::Surface frame;
        ASSERT_TRUE(display::HeadlessDisplay(surface).Capture(frame));
        // Not fatal, so a mismatch in one size still lets the others be drawn and compared.
        EXPECT_EQ(testsupport::CheckGoldenFrame(s.name, frame), "");
    }
}

}  // namespace
