#include "platform/gfx/Surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace gfx {

bool IsBitmapSizeAllowed(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

bool Surface::Allocate(PixelFormat format, int32_t width, int32_t height) {
    *this = Surface();
    if (!IsBitmapSizeAllowed(width, height) || BitsPerPixel(format) == 0) return false;
    const int64_t rowBytes = ((static_cast<int64_t>(width) * BitsPerPixel(format) + 31) / 32) * 4;
    const size_t words = static_cast<size_t>(rowBytes / 4 * height);
    owned_.reset(new (std::nothrow) uint32_t[words]());
    if (!owned_) return false;
    pixels_ = reinterpret_cast<uint8_t*>(owned_.get());
    format_ = format;
    width_ = width;
    height_ = height;
    stride_ = static_cast<int32_t>(rowBytes);
    bytesPerPixel_ = gfx::BytesPerPixel(format);
    return true;
}

bool Surface::Borrow(PixelFormat format, int32_t width, int32_t height, void* pixels, int32_t stride) {
    *this = Surface();
    if (!pixels || !IsBitmapSizeAllowed(width, height) || BitsPerPixel(format) == 0) return false;
    const int64_t rowBytes = (static_cast<int64_t>(width) * BitsPerPixel(format) + 7) / 8;
    if ((stride >= 0 ? stride : -static_cast<int64_t>(stride)) < rowBytes) return false;
    pixels_ = static_cast<uint8_t*>(pixels);
    format_ = format;
    width_ = width;
    height_ = height;
    stride_ = stride;
    bytesPerPixel_ = gfx::BytesPerPixel(format);
    return true;
}

void Surface::Fill(const IntRect& rect, uint32_t value) const {
    const IntRect r = rect.Intersect(Bounds());
    if (r.IsEmpty() || bytesPerPixel_ == 0) return;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint8_t* p = At(r.left, y);
        switch (bytesPerPixel_) {
            case 1: std::memset(p, static_cast<int>(value & 0xFF), static_cast<size_t>(r.Width())); break;
            case 2: {
                const auto v = static_cast<uint16_t>(value);
                if (reinterpret_cast<uintptr_t>(p) % 2 == 0) {
                    std::fill_n(reinterpret_cast<uint16_t*>(p), r.Width(), v);
                } else {
                    for (int32_t x = 0; x < r.Width(); ++x) std::memcpy(p + 2 * x, &v, 2);
                }
                break;
            }
            case 4:
                if (reinterpret_cast<uintptr_t>(p) % 4 == 0) {
                    std::fill_n(reinterpret_cast<uint32_t*>(p), r.Width(), value);
                    break;
                }
                [[fallthrough]];
            default:
                for (int32_t x = 0; x < r.Width(); ++x) StorePixel(p + x * bytesPerPixel_, bytesPerPixel_, value);
                break;
        }
    }
}

}  // namespace gfx
