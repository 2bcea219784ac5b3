#pragma once
// The main window's pixels: what GetDC of the main window (or of the screen) draws on and
// what the display shows. Drawing and presenting take turns on one mutex; drawing adds
// to the dirty rectangle that the display takes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/gfx/IntRect.h"
#include "platform/gfx/Surface.h"
#include "platform/windows/Window.h"

namespace platform::display {

class WindowSurface {
public:
    // Null for a size or depth the layer cannot allocate. 8 bits per pixel are palette
    // indices (256 greys until SetPalette).
    static std::shared_ptr<WindowSurface> Create(int32_t width, int32_t height, int32_t bitsPerPixel);

    // The surface bound to the main window; a later bind replaces it, null unbinds. Bound
    // with no window, it goes to the first window that asks for it (the program creates
    // its main window itself).
    static void Bind(WindowHandle window, std::shared_ptr<WindowSurface> surface);
    // The bound surface when window is the bound one or null (the screen); else null.
    static std::shared_ptr<WindowSurface> ForWindow(WindowHandle window);
    static WindowHandle BoundWindow();

    std::mutex& Mutex() { return mutex_; }
    // Under Mutex().
    const gfx::Surface& Pixels() const { return surface_; }
    void AddDirty(const gfx::IntRect& rect);
    // The colours of an 8-bit surface's indices; empty for the others.
    const std::vector<gdi::RgbQuad>& Palette() const { return palette_; }
    void SetPalette(const std::vector<gdi::RgbQuad>& palette);
    // The dirty rectangle since the last call (empty when nothing changed), taken.
    gfx::IntRect TakeDirty();
    int32_t Width() const { return surface_.Width(); }
    int32_t Height() const { return surface_.Height(); }

private:
    std::mutex mutex_;
    gfx::Surface surface_;
    gfx::IntRect dirty_;
    std::vector<gdi::RgbQuad> palette_;
};

}  // namespace platform::display
