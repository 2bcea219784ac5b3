#pragma once
// The window graphics wrapper on a headless main window (480 x 272 unless told otherwise)
// with the fixed-cell font, so frames and text metrics are exact: created, initialised
// and its screen made while this lives; deinitialised and deleted after.
#include <cstdint>
#include <memory>

#include "gui/framework/CGfxWrapeGMLwin.h"

namespace platform::display {
class WindowSurface;
}
namespace platform::text {
class FontEngine;
}

namespace testsupport {

class HeadlessGfxWrap {
public:
    // Makes the wrapper for the window and installs it (a window wrapper's CreateInstance).
    using Creator = bool (*)(platform::WindowHandle window);

    explicit HeadlessGfxWrap(int32_t width = 480, int32_t height = 272, int32_t bitsPerPixel = 16,
                             bool createScreen = true, Creator create = &CGfxWrapeGMLwin::CreateInstance);
    ~HeadlessGfxWrap();
    HeadlessGfxWrap(const HeadlessGfxWrap&) = delete;
    HeadlessGfxWrap& operator=(const HeadlessGfxWrap&) = delete;

    CGfxWrapeGMLwin& Gfx() const { return *gfx_; }
    // The main window's pixels (read them under its mutex when a display thread runs).
    platform::display::WindowSurface& Window() const { return *surface_; }

private:
    std::shared_ptr<platform::display::WindowSurface> surface_;
    std::shared_ptr<platform::text::FontEngine> previousEngine_;
    CGfxWrapeGMLwin* gfx_ = nullptr;
};

}  // namespace testsupport
