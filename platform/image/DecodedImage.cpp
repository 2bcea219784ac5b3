#include "platform/image/DecodedImage.h"

#include <cstring>
#include <new>

#include "platform/gfx/Blitter.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/KitBitmap.h"

namespace image {
namespace {

template <typename PixelValue>
bool Write(const DecodedImage& img, kit::KitBitmap& bitmap, PixelValue value) {
    kit::KitLock lock;
    if (img.rgba.empty() || !bitmap.Lock(lock)) return false;
    const gfx::Surface& s = bitmap.Pixels();
    for (int32_t y = 0; y < s.Height(); ++y) {
        const int32_t sy = s.Height() == img.height ? y : gfx::Blitter::StretchSource(y, img.height, s.Height());
        for (int32_t x = 0; x < s.Width(); ++x) {
            const int32_t sx = s.Width() == img.width ? x : gfx::Blitter::StretchSource(x, img.width, s.Width());
            s.SetPixel(x, y, value(img.Pixel(sx, sy), s.Format()));
        }
    }
    bitmap.Unlock();
    return true;
}

}  // namespace

bool DecodedImage::Allocate(int32_t w, int32_t h) {
    rgba.clear();
    width = height = 0;
    if (!gfx::IsBitmapSizeAllowed(w, h)) return false;
    try {
        rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool DecodedImage::WriteColours(kit::KitBitmap& bitmap) const {
    const gfx::Surface& s = bitmap.Pixels();
    if (s.Format() == gfx::PixelFormat::RGB565 && s.Width() == width && s.Height() == height && !rgba.empty()) {
        // The display's format at the picture's own size: straight rows.
        kit::KitLock lock;
        if (!bitmap.Lock(lock)) return false;
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* in = Pixel(0, y);
            uint8_t* out = s.Row(y);
            for (int32_t x = 0; x < width; ++x, in += 4, out += 2) {
                const uint16_t v = gfx::Pack565(in[0], in[1], in[2]);
                std::memcpy(out, &v, 2);
            }
        }
        bitmap.Unlock();
        return true;
    }
    return Write(*this, bitmap, [](const uint8_t* p, gfx::PixelFormat f) {
        return gfx::PackColour(f, gfx::Rgba{p[0], p[1], p[2], p[3]});
    });
}

bool DecodedImage::WriteAlpha(kit::KitBitmap& bitmap) const {
    return Write(*this, bitmap, [](const uint8_t* p, gfx::PixelFormat f) {
        return f == gfx::PixelFormat::A8 ? uint32_t{p[3]} : gfx::PackColour(f, gfx::Rgba{p[3], p[3], p[3], 255});
    });
}

}  // namespace image
