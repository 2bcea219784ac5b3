/*
 * Holds the main window's pixels and the single process-wide binding that ties them to a window.
 * Two separate mutexes are at work: the binding's own guards which window has which surface, and
 * each surface's guards its pixels, palette and dirty rectangle. Drawing code finds the surface
 * through ForWindow and reports changes with AddDirty; the display collects them with TakeDirty.
 */
#include "platform/display/WindowSurface.h"

#include <algorithm>

namespace platform::display {
namespace {

// Has three states: empty, a surface waiting for a window, or both set. A window is never held
// without a surface.
struct Binding {
    std::mutex mutex;
    WindowHandle window = nullptr;
    std::shared_ptr<WindowSurface> surface;
};
Binding& TheBinding() {
    static Binding b;
    return b;
}

// Sixteen bits arrive through the default branch; Create has already turned away depths other than
// 8, 16, 24 and 32.
gfx::PixelFormat FormatFor(int32_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 8: return gfx::PixelFormat::Indexed8;
        case 24: return gfx::PixelFormat::RGB888;
        case 32: return gfx::PixelFormat::XRGB8888;
        default: return gfx::PixelFormat::RGB565;
    }
}

}  // namespace

std::shared_ptr<WindowSurface> WindowSurface::Create(int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    auto s = std::make_shared<WindowSurface>();
    if (!s->surface_.Allocate(FormatFor(bitsPerPixel), width, height)) return nullptr;
    if (bitsPerPixel == 8) {
        // The 256 entries start as a grey ramp, index 128 being 128,128,128. Having entries at all
        // is also what marks the surface as indexed for SetPalette.
        s->palette_.resize(256);
        for (int i = 0; i < 256; ++i) {
            const auto v = static_cast<uint8_t>(i);
            s->palette_[static_cast<size_t>(i)] = gdi::RgbQuad{v, v, v, 0};
        }
    }
    return s;
}

void WindowSurface::SetPalette(const std::vector<gdi::RgbQuad>& palette) {
    // Takes the surface's mutex itself, so a caller already holding Mutex() would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    if (palette_.empty()) return;  // not an indexed surface
    // A shorter list changes only the first entries, so 16 colours leave 16 to 255 as they were;
    // extra ones are ignored.
    std::copy_n(palette.begin(), std::min(palette.size(), palette_.size()), palette_.begin());
}

void WindowSurface::Bind(WindowHandle window, std::shared_ptr<WindowSurface> surface) {
    Binding& b = TheBinding();
    std::lock_guard<std::mutex> lock(b.mutex);
    // Unbinding drops the window too, or a surface bound later without one would not go to the
    // first window that asks.
    b.window = surface ? window : nullptr;
    b.surface = std::move(surface);
}

std::shared_ptr<WindowSurface> WindowSurface::ForWindow(WindowHandle window) {
    Binding& b = TheBinding();
    std::lock_guard<std::mutex> lock(b.mutex);
    // A null window stands for the screen and gets the surface without claiming it; the result is
    // null if none is bound.
    if (!window || window == b.window) return b.surface;
    // The first window to draw while the surface waits for one is the main window.
    if (b.surface && !b.window && IsWindow(window)) {
        b.window = window;
        return b.surface;
    }
    return nullptr;
}

WindowHandle WindowSurface::BoundWindow() {
    Binding& b = TheBinding();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.window;
}

// Needs Mutex() held by the caller, as does TakeDirty. Clipping first keeps the dirty area inside
// the surface, and a rectangle wholly outside changes nothing.
void WindowSurface::AddDirty(const gfx::IntRect& rect) {
    const gfx::IntRect r = rect.Intersect(surface_.Bounds());
    if (r.IsEmpty()) return;
    // An empty rectangle has to be replaced, not merged, or its coordinates would stretch the
    // result.
    if (dirty_.IsEmpty()) {
        dirty_ = r;
        return;
    }
    // Keeps one bounding box, not a list: 0,0,10,10 and 90,50,100,60 become 0,0,100,60, including
    // the untouched area between them.
    dirty_ = gfx::IntRect{std::min(dirty_.left, r.left), std::min(dirty_.top, r.top), std::max(dirty_.right, r.right),
                          std::max(dirty_.bottom, r.bottom)};
}

gfx::IntRect WindowSurface::TakeDirty() {
    const gfx::IntRect r = dirty_;
    dirty_ = gfx::IntRect{};
    return r;
}

}  // namespace platform::display
