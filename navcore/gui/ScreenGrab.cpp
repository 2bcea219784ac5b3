#include "navcore/gui/ScreenGrab.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"

namespace {

namespace gdi = platform::gdi;

constexpr wchar_t kMainWindow[] = L"Wayfarix 6";  // class and title
constexpr uint32_t kMaxColours = 256;

// The header and the largest colour table, laid out as the section call reads them.
struct SectionInfo {
    gdi::BitmapInfoHeader header;
    gdi::RgbQuad colours[kMaxColours];
};

}  // namespace

ScreenGrab::~ScreenGrab() { Release(); }

void ScreenGrab::Release() {
    // Deleting the memory context lets go of the section, which can then be deleted.
    if (memoryDc_) gdi::DeleteDC(memoryDc_);
    if (section_) gdi::DeleteObject(section_);
    if (windowDc_) gdi::ReleaseDC(window_, windowDc_);
    memoryDc_ = nullptr;
    section_ = nullptr;
    windowDc_ = nullptr;
    bits_ = nullptr;
    pixelBytes_ = 0;
    palette_.clear();
}

bool ScreenGrab::Take() {
    Release();
    window_ = platform::FindWindow(kMainWindow, kMainWindow);
    if (!window_) return false;
    windowDc_ = gdi::GetDC(window_);
    if (!windowDc_) return false;
    platform::WindowRect rect;
    if (!platform::GetWindowRect(window_, &rect)) return Release(), false;
    width_ = rect.right - rect.left;
    height_ = rect.bottom - rect.top;
    bitsPerPixel_ = gdi::GetDeviceCaps(windowDc_, gdi::kBitsPixel);
    if (width_ <= 0 || height_ <= 0 || bitsPerPixel_ <= 0) return Release(), false;

    memoryDc_ = gdi::CreateCompatibleDC(windowDc_);
    if (!memoryDc_) return Release(), false;

    SectionInfo info{};
    info.header.biWidth = width_;
    info.header.biHeight = height_;  // bottom-up, as the file stores rows
    info.header.biBitCount = static_cast<uint16_t>(bitsPerPixel_);
    if (bitsPerPixel_ <= 8) {
        const uint32_t colours = std::min(kMaxColours, 1u << bitsPerPixel_);
        info.header.biClrUsed = colours;
        // The screen's own colours, where it has a table, keep the copy's indices.
        gdi::GetDIBColorTable(windowDc_, 0, colours, info.colours);
    }
    void* bits = nullptr;
    section_ = gdi::CreateDIBSection(memoryDc_, reinterpret_cast<const gdi::BitmapInfo*>(&info),
                                     gdi::kDibRgbColors, &bits, nullptr, 0);
    if (!section_ || !bits) return Release(), false;
    if (!gdi::SelectObject(memoryDc_, section_)) return Release(), false;
    if (!gdi::BitBlt(memoryDc_, 0, 0, width_, height_, windowDc_, 0, 0, gdi::kSrcCopy)) return Release(), false;

    if (bitsPerPixel_ <= 8) {
        palette_.resize(kMaxColours);
        palette_.resize(gdi::GetDIBColorTable(memoryDc_, 0, kMaxColours, palette_.data()));
    }
    const int64_t rowBytes = (int64_t{width_} * bitsPerPixel_ + 31) / 32 * 4;
    bits_ = static_cast<const uint8_t*>(bits);
    pixelBytes_ = static_cast<size_t>(rowBytes * height_);
    return true;
}
