#pragma once
// A block of pixels of one format: its own (zeroed, rows padded to 4 bytes) or someone
// else's (a DIB section, a locked screen), with a signed row stride in bytes so that
// bottom-up memory reads top row first.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gfx/IntRect.h"
#include "platform/gfx/PixelFormat.h"

namespace gfx {

// Largest side and pixel count any bitmap may have; checked before allocating.
constexpr int32_t kMaxBitmapSide = 8192;
constexpr int64_t kMaxBitmapPixels = 32LL * 1024 * 1024;
bool IsBitmapSizeAllowed(int64_t width, int64_t height);

class Surface {
public:
    Surface() = default;
    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&&) noexcept = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Own pixels, all zero. False (and empty) for a size outside the limits, a format
    // that is not one of ours, or no memory.
    [[nodiscard]] bool Allocate(PixelFormat format, int32_t width, int32_t height);
    // Borrowed pixels: row y starts at pixels + y * stride. False for a bad size or null.
    [[nodiscard]] bool Borrow(PixelFormat format, int32_t width, int32_t height, void* pixels, int32_t stride);

    bool IsValid() const { return pixels_ != nullptr; }
    bool OwnsPixels() const { return owned_ != nullptr; }
    PixelFormat Format() const { return format_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Stride() const { return stride_; }
    int BytesPerPixel() const { return bytesPerPixel_; }
    IntRect Bounds() const { return IntRect{0, 0, width_, height_}; }
    uint8_t* Pixels() const { return pixels_; }

    uint8_t* Row(int32_t y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    uint8_t* At(int32_t x, int32_t y) const { return Row(y) + static_cast<ptrdiff_t>(x) * bytesPerPixel_; }
    // Native values; the caller keeps (x, y) inside.
    uint32_t GetPixel(int32_t x, int32_t y) const { return LoadPixel(At(x, y), bytesPerPixel_); }
    void SetPixel(int32_t x, int32_t y, uint32_t v) const { StorePixel(At(x, y), bytesPerPixel_, v); }
    // Every pixel of the rectangle (cut to the surface) becomes the native value.
    void Fill(const IntRect& rect, uint32_t value) const;

private:
    std::unique_ptr<uint32_t[]> owned_;
    uint8_t* pixels_ = nullptr;
    PixelFormat format_ = PixelFormat::XRGB8888;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t stride_ = 0;
    int bytesPerPixel_ = 0;
};

}  // namespace gfx
