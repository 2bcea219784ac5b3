/*
 * Builds a graphics stack without a real window, in dependency order: font engine, window surface,
 * wrapper, then the optional screen. The destructor undoes this in reverse and puts back the font
 * engine that was installed before.
 */
#include "tests/support/gui/framework/HeadlessGfxWrap.h"

#include "platform/display/DisplayConfig.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/FixedCellFontEngine.h"

namespace testsupport {

HeadlessGfxWrap::HeadlessGfxWrap(int32_t width, int32_t height, int32_t bitsPerPixel, bool createScreen,
                                 Creator create) {
    previousEngine_ = platform::gdi::GetFontEngine();
    platform::gdi::SetFontEngine(std::make_shared<platform::text::FixedCellFontEngine>());
    surface_ = platform::display::WindowSurface::Create(width, height, bitsPerPixel);
    // Bound to no window: the screen's DC (a null window) draws on it, as the main
    // window's would.
    platform::display::WindowSurface::Bind(nullptr, surface_);
    (void)create(nullptr);
    // The cast is unchecked, so the creator passed in must install a CGfxWrapeGMLwin or a class
    // derived from it.
    gfx_ = static_cast<CGfxWrapeGMLwin*>(CGfxWrap::GetInstance());
    (void)gfx_->Init();
    if (createScreen) (void)gfx_->CreateScreen(width, height);
}

HeadlessGfxWrap::~HeadlessGfxWrap() {
    (void)gfx_->DeInit();
    CGfxWrap::DeleteInstance();
    platform::display::WindowSurface::Bind(nullptr, nullptr);
    platform::gdi::SetFontEngine(previousEngine_);
}

}  // namespace testsupport
