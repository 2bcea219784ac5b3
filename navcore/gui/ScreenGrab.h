#pragma once
// A copy of the main window's pixels in a bottom-up device-independent bitmap with rows
// padded to 4 bytes, as a bitmap file stores them. Releases every drawing object it made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/windows/Window.h"

class ScreenGrab {
public:
    ScreenGrab() = default;
    ~ScreenGrab();
    ScreenGrab(const ScreenGrab&) = delete;
    ScreenGrab& operator=(const ScreenGrab&) = delete;

    // Finds the main window and copies it; false (and nothing held) on any failure.
    bool Take();

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BitsPerPixel() const { return bitsPerPixel_; }
    // The colours read from the copy, for 8 bits per pixel or fewer; else empty.
    const std::vector<platform::gdi::RgbQuad>& Palette() const { return palette_; }
    const uint8_t* Pixels() const { return bits_; }
    size_t PixelBytes() const { return pixelBytes_; }

private:
    void Release();

    platform::WindowHandle window_ = nullptr;
    platform::gdi::HDC windowDc_ = nullptr;
    platform::gdi::HDC memoryDc_ = nullptr;
    platform::gdi::HBITMAP section_ = nullptr;
    const uint8_t* bits_ = nullptr;
    size_t pixelBytes_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bitsPerPixel_ = 0;
    std::vector<platform::gdi::RgbQuad> palette_;
};
