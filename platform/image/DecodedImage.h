#pragma once
// A decoded picture as 8-bit RGBA rows, and writing it into a kit bitmap of any format.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {
class KitBitmap;
}

namespace image {

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;

    // False (nothing allocated) outside 1..8192 per side or past 32 M pixels, or without memory.
    [[nodiscard]] bool Allocate(int32_t w, int32_t h);
    uint8_t* Pixel(int32_t x, int32_t y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int32_t x, int32_t y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // The colours in the bitmap's own format (nearest pixel when the sizes differ).
    [[nodiscard]] bool WriteColours(kit::KitBitmap& bitmap) const;
    // The alpha channel: as is into format 2, as grey into the others.
    [[nodiscard]] bool WriteAlpha(kit::KitBitmap& bitmap) const;
};

}  // namespace image
