#pragma once
// A kit texture: a picture for affine texturing, or a ramp of 2 or 4 colours laid across
// strokes.
#include <cstdint>
#include <memory>

#include "platform/gfx/Surface.h"

namespace kit {

class KitBitmap;

class KitTexture {
public:
    // Native colours of the format; null unless count is 2 or 4.
    static std::unique_ptr<KitTexture> CreateRamp(gfx::PixelFormat format, const uint32_t* colours, int count);
    // A copy of the bitmap's pixels.
    static std::unique_ptr<KitTexture> FromBitmap(const KitBitmap& bitmap);

    const gfx::Surface& Pixels() const { return surface_; }
    int32_t Width() const { return surface_.Width(); }
    int32_t Height() const { return surface_.Height(); }

private:
    KitTexture() = default;
    gfx::Surface surface_;
};

}  // namespace kit
