/*
 * Answers how large a format's pixels are, converts between a colour and its native value, and
 * moves that value to and from bytes. PackColour makes the number StorePixel writes, and LoadPixel
 * returns the number UnpackColour takes, with BytesPerPixel giving the layout for both. Nothing
 * here keeps state, so the calls need no order.
 */
#include "platform/gfx/PixelFormat.h"

#include <cstring>

namespace gfx {

int BitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::XRGB8888: return 32;
        case PixelFormat::A8: return 8;
        case PixelFormat::X1R5G5B5:
        case PixelFormat::ARGB4444:
        case PixelFormat::RGB565: return 16;
        case PixelFormat::RGB888: return 24;
        case PixelFormat::Indexed8: return 8;
        case PixelFormat::Indexed4: return 4;
        case PixelFormat::Indexed1: return 1;
    }
    return 0;
}

// Rounds up to whole bytes: Indexed1 gives (1 + 7) / 8 = 1, though eight pixels share that byte,
// and an unknown format gives 7 / 8 = 0.
int BytesPerPixel(PixelFormat format) { return (BitsPerPixel(format) + 7) / 8; }

bool IsKitFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::XRGB8888:
        case PixelFormat::A8:
        case PixelFormat::X1R5G5B5:
        case PixelFormat::ARGB4444:
        case PixelFormat::RGB565: return true;
        default: return false;
    }
}

uint32_t PackColour(PixelFormat format, Rgba c) {
    switch (format) {
        case PixelFormat::XRGB8888:
        // Both use the value 0x00RRGGBB; StorePixel's three-byte case puts the low byte first,
        // which gives RGB888 its blue, green, red.
        case PixelFormat::RGB888: return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        case PixelFormat::A8: return (uint32_t{c.r} + 2u * c.g + c.b) / 4;
        case PixelFormat::X1R5G5B5: return ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3);
        case PixelFormat::ARGB4444: return ((c.a >> 4) << 12) | ((c.r >> 4) << 8) | ((c.g >> 4) << 4) | (c.b >> 4);
        case PixelFormat::RGB565: return Pack565(c.r, c.g, c.b);
        default: return 0;
    }
}

Rgba UnpackColour(PixelFormat format, uint32_t v) {
    switch (format) {
        case PixelFormat::XRGB8888:
        case PixelFormat::RGB888:
            return Rgba{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
        case PixelFormat::A8: {
            const auto g = static_cast<uint8_t>(v);
            return Rgba{g, g, g, 255};
        }
        // Bits lost in packing do not come back: 128 packs to 16 and expands to (16 << 3) | (16 >>
        // 2) = 132.
        case PixelFormat::X1R5G5B5: return Rgba{Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31), 255};
        case PixelFormat::ARGB4444:
            return Rgba{Expand4((v >> 8) & 15), Expand4((v >> 4) & 15), Expand4(v & 15), Expand4((v >> 12) & 15)};
        case PixelFormat::RGB565: return Unpack565(v);
        default: return Rgba{};
    }
}

uint32_t LoadPixel(const uint8_t* p, int bytesPerPixel) {
    switch (bytesPerPixel) {
        case 1: return p[0];
        case 2: {
            uint16_t v;
            // Copied rather than read through a cast pointer, since p need not be aligned.
            std::memcpy(&v, p, 2);
            return v;
        }
        case 3: return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
        // Any other count is taken as four, so four bytes must be readable at p.
        default: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
}

void StorePixel(uint8_t* p, int bytesPerPixel, uint32_t value) {
    switch (bytesPerPixel) {
        case 1: p[0] = static_cast<uint8_t>(value); break;
        case 2: {
            const auto v = static_cast<uint16_t>(value);
            std::memcpy(p, &v, 2);
            break;
        }
        case 3:
            // Exactly three bytes: a four-byte store would overwrite the start of the next pixel.
            p[0] = static_cast<uint8_t>(value);
            p[1] = static_cast<uint8_t>(value >> 8);
            p[2] = static_cast<uint8_t>(value >> 16);
            break;
        default: std::memcpy(p, &value, 4); break;
    }
}

}  // namespace gfx
