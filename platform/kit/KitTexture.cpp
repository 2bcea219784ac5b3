/*
 * Builds textures that own their pixels, either a one-row ramp or a bitmap's copy, and returns
 * null when the surface can't be allocated.
 */
#include "platform/kit/KitTexture.h"

#include <cstring>

#include "platform/kit/KitBitmap.h"

namespace kit {

std::unique_ptr<KitTexture> KitTexture::CreateRamp(gfx::PixelFormat format, const uint32_t* colours, int count) {
    if (!colours || (count != 2 && count != 4)) return nullptr;
    std::unique_ptr<KitTexture> t(new KitTexture());
    if (!t->surface_.Allocate(format, count, 1)) return nullptr;
    for (int i = 0; i < count; ++i) t->surface_.SetPixel(i, 0, colours[i]);
    return t;
}

std::unique_ptr<KitTexture> KitTexture::FromBitmap(const KitBitmap& bitmap) {
    const gfx::Surface& src = bitmap.Pixels();
    std::unique_ptr<KitTexture> t(new KitTexture());
    if (!t->surface_.Allocate(src.Format(), src.Width(), src.Height())) return nullptr;
    // Copying row by row lets the two surfaces differ in row spacing; only the visible width is
    // copied.
    for (int32_t y = 0; y < src.Height(); ++y)
        std::memcpy(t->surface_.Row(y), src.Row(y), static_cast<size_t>(src.Width()) * src.BytesPerPixel());
    return t;
}

}  // namespace kit
