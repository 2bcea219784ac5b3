#pragma once
// Binds a screen surface for the test's life, so that the screen device context (and its
// 96 logical pixels per inch) exists for font creation; unbinds it again.
#include "platform/display/WindowSurface.h"

namespace rendertest {

struct ScreenBinding {
    ScreenBinding() {
        platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(480, 272, 16));
    }
    ~ScreenBinding() { platform::display::WindowSurface::Bind(nullptr, nullptr); }
    ScreenBinding(const ScreenBinding&) = delete;
    ScreenBinding& operator=(const ScreenBinding&) = delete;
};

}  // namespace rendertest
