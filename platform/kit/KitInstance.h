#pragma once
// The process-wide kit instance, counted: the first Acquire creates it, further ones only
// count, the last Release ends it.
#include <cstdint>
#include <memory>

#include "platform/gfx/PixelFormat.h"

namespace kit {

class KitScreen;

class KitInstance {
public:
    static KitInstance& Acquire();
    static void Release();
    static uint32_t AcquireCount();

    // The display's native format: 16-bit 565.
    gfx::PixelFormat ScreenFormat() const { return gfx::PixelFormat::RGB565; }
    std::unique_ptr<KitScreen> CreateScreen(int32_t width, int32_t height) const;
    // A screen of another kit format (the GUI asks for 6 by number).
    std::unique_ptr<KitScreen> CreateScreen(gfx::PixelFormat format, int32_t width, int32_t height) const;

private:
    KitInstance() = default;
};

}  // namespace kit
