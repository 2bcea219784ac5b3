/*
 * Copies an icon's pixels row by row into a 565 bitmap, attaches it to a new bitmap context and
 * then gives that context its transparency from a mask or a colour key. A step that fails ends in
 * an empty pointer.
 */
#include "engine/render/overlays/IconBitmapContext.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "foundation/gfx/IBitmapContext.h"
#include "foundation/icons/IconBitmap.h"
#include "platform/kit/KitBitmap.h"

namespace {

// 0x00RRGGBB as the bitmap context's 0x00BBGGRR.
uint32_t SwapRedBlue(uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

std::unique_ptr<kit::KitBitmap> MakeMask(const IconImage& image) {
    std::unique_ptr<kit::KitBitmap> mask = kit::KitBitmap::Create(gfx::PixelFormat::A8, image.width, image.height);
    kit::KitLock lock;
    if (!mask || !mask->Lock(lock)) return nullptr;
    for (int32_t y = 0; y < image.height; ++y) {
        // Rows are copied one at a time because the bitmap's pitch may exceed the width, while the
        // icon's rows follow each other without padding.
        std::memcpy(lock.pixels + static_cast<ptrdiff_t>(y) * lock.pitch,
                    image.mask.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width),
                    static_cast<size_t>(image.width));
    }
    mask->Unlock();
    return mask;
}

}  // namespace

IBitmapContextFPtr MakeIconBitmapContext(const IconBitmap& icon) {
    const IconImage& image = icon.image;
    if (image.width < 1 || image.height < 1) return IBitmapContextFPtr();
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // Both copy loops read width * height entries unchecked, so the lists are measured here: a 16
    // x 16 icon needs 256 pixels, and 256 mask entries if it has a mask.
    if (image.pixels.size() < count || (icon.hasMask && image.mask.size() < count)) return IBitmapContextFPtr();
    std::unique_ptr<kit::KitBitmap> bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, image.width, image.height);
    kit::KitLock lock;
    if (!bitmap || !bitmap->Lock(lock)) return IBitmapContextFPtr();
    for (int32_t y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(lock.pixels + static_cast<ptrdiff_t>(y) * lock.pitch);
        const uint32_t* source = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        for (int32_t x = 0; x < image.width; ++x) row[x] = static_cast<uint16_t>(bitmap->MakeColour(source[x]));
    }
    bitmap->Unlock();
    IBitmapContextFPtr context = CreateBitmapContext();
    if (!context || !context->AttachKitBitmap(bitmap.get(), true)) return IBitmapContextFPtr();
    // Released only after the attach succeeded, so a failed attach still frees the bitmap here.
    bitmap.release();
    // A mask takes precedence and the colour key is then ignored. Otherwise the key changes its
    // byte order first: 0x00FF8040 becomes 0x004080FF.
    if (icon.hasMask) {
        std::unique_ptr<kit::KitBitmap> mask = MakeMask(image);
        if (!mask) return IBitmapContextFPtr();
        context->SetMask(mask.release());
    } else if (!context->SetTransparentColour(SwapRedBlue(icon.colourKey))) {
        return IBitmapContextFPtr();
    }
    return context;
}
