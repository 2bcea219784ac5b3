#pragma once
// The pixel formats of the kit and of GDI, and the one set of colour conversion rules.
// Numbers are ours and fixed: bitmaps, decoders and tests name formats by them.
#include <cstdint>

namespace gfx {

enum class PixelFormat : int32_t {
    XRGB8888 = 1,  // 32-bit 0x00RRGGBB
    A8 = 2,        // 8-bit alpha (or grey (r + 2g + b) / 4 when colour is written to it)
    X1R5G5B5 = 3,
    ARGB4444 = 4,
    RGB565 = 6,
    RGB888 = 7,    // GDI only: bytes blue, green, red
    Indexed8 = 8,  // GDI only
    Indexed4 = 9,
    Indexed1 = 10,
};

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

// 0 for numbers that are not a format.
int BitsPerPixel(PixelFormat format);
int BytesPerPixel(PixelFormat format);
// Formats the kit draws on and blits between (1, 2, 3, 4, 6).
bool IsKitFormat(PixelFormat format);

// 5 -> 8 bits (v << 3) | (v >> 2); 6 -> 8 bits (v << 2) | (v >> 4).
constexpr uint8_t Expand5(uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }
constexpr uint8_t Expand6(uint32_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }
constexpr uint8_t Expand4(uint32_t v) { return static_cast<uint8_t>(v * 17); }

constexpr uint16_t Pack565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr Rgba Unpack565(uint32_t v) {
    return Rgba{Expand5((v >> 11) & 31), Expand6((v >> 5) & 63), Expand5(v & 31), 255};
}

// The native value of a colour in a kit format (the kit's colour operation). ARGB4444
// takes the alpha too; A8 takes the grey value (r + 2g + b) / 4.
uint32_t PackColour(PixelFormat format, Rgba c);
// The colour of a native value; A8 gives grey with alpha 255.
Rgba UnpackColour(PixelFormat format, uint32_t value);

// Pixel access by byte layout (1, 2, 3 or 4 bytes), for the generic paths.
uint32_t LoadPixel(const uint8_t* p, int bytesPerPixel);
void StorePixel(uint8_t* p, int bytesPerPixel, uint32_t value);

// Per channel: (s * a + d * (255 - a) + 127) / 255.
constexpr uint8_t BlendChannel(uint32_t s, uint32_t d, uint32_t a) {
    return static_cast<uint8_t>((s * a + d * (255 - a) + 127) / 255);
}
// Mask m with opacity o: (m * o + 127) / 255.
constexpr uint32_t CombineAlpha(uint32_t m, uint32_t o) { return (m * o + 127) / 255; }

// v / 255 for v below 65536, without a division.
constexpr uint32_t Div255(uint32_t v) { return (v + 1 + ((v + 1) >> 8)) >> 8; }

// (x + 127) / 255 for x up to 255 * 255, as Div255(x + 127) in 16-bit steps that never
// overflow: loops of them widen to eight pixels per instruction.
constexpr uint16_t DivRound255(uint16_t x) {
    const auto y = static_cast<uint16_t>(x + 128);
    return static_cast<uint16_t>(static_cast<uint16_t>(y + (y >> 8)) >> 8);
}
// CombineAlpha for 8-bit m and o.
constexpr uint16_t CombineAlpha8(uint16_t m, uint16_t o) { return DivRound255(static_cast<uint16_t>(m * o)); }

// BlendChannel on each 8-bit channel of two 565 values, packed back to 565, for a up to 255.
// Every product and sum stays below 65536 (s a + d (255 - a) <= 255 * 255), so the steps
// are 16-bit and loops over rows widen. Always inlined: the anti-aliased spans and the
// text call it for every edge pixel, and as a call it cost a tenth of a flat map frame.
[[gnu::always_inline]] constexpr uint16_t Blend565(uint32_t s, uint32_t d, uint32_t a) {
    const auto s16 = static_cast<uint16_t>(s), d16 = static_cast<uint16_t>(d);
    const auto a16 = static_cast<uint16_t>(a), ia = static_cast<uint16_t>(255 - a16);
    const auto sr = static_cast<uint16_t>(s16 >> 11), sg = static_cast<uint16_t>((s16 >> 5) & 63);
    const auto sb = static_cast<uint16_t>(s16 & 31);
    const auto dr = static_cast<uint16_t>(d16 >> 11), dg = static_cast<uint16_t>((d16 >> 5) & 63);
    const auto db = static_cast<uint16_t>(d16 & 31);
    const auto mix = [a16, ia](uint16_t s8, uint16_t d8) {
        return DivRound255(static_cast<uint16_t>(static_cast<uint16_t>(s8 * a16) + static_cast<uint16_t>(d8 * ia)));
    };
    const uint16_t r = mix(static_cast<uint16_t>((sr << 3) | (sr >> 2)), static_cast<uint16_t>((dr << 3) | (dr >> 2)));
    const uint16_t g = mix(static_cast<uint16_t>((sg << 2) | (sg >> 4)), static_cast<uint16_t>((dg << 2) | (dg >> 4)));
    const uint16_t b = mix(static_cast<uint16_t>((sb << 3) | (sb >> 2)), static_cast<uint16_t>((db << 3) | (db >> 2)));
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

namespace detail {
// A 565 pixel's channels widened to 8 bits, red, green and blue in 16-bit lanes 0, 1 and 2
// of a word, as the sum of its high byte's and low byte's shares: green's six bits split
// 3 + 3, and Expand6(g) = (g << 2) + (g >> 4) with g >> 4 taken from the high byte.
struct WideLanes {
    uint64_t high[256];
    uint64_t low[256];
};
constexpr WideLanes MakeWideLanes() {
    WideLanes t{};
    for (uint32_t b = 0; b < 256; ++b) {
        const uint32_t gh = b & 7;
        t.high[b] = uint64_t{Expand5(b >> 3)} | (uint64_t{gh * 32 + (gh >> 1)} << 16);
        t.low[b] = (uint64_t{(b >> 5) * 4} << 16) | (uint64_t{Expand5(b & 31)} << 32);
    }
    return t;
}
inline constexpr WideLanes kWideLanes = MakeWideLanes();
}  // namespace detail

// Blend565 of one source colour over many pixels, one at a time: the three channels are
// blended side by side in 16-bit lanes of one 64-bit word (no sum leaves its lane), with
// the destination's channels widened by two table lookups. Gives Blend565's values for
// every pixel and alpha up to 255; where a loop of Blend565 widens into vector steps, that is faster.
class SolidBlend565 {
public:
    constexpr explicit SolidBlend565(uint16_t colour)
        : source_(uint64_t{Expand5((colour >> 11) & 31)} | (uint64_t{Expand6((colour >> 5) & 63)} << 16) |
                  (uint64_t{Expand5(colour & 31)} << 32)) {}
    [[gnu::always_inline]] constexpr uint16_t operator()(uint16_t d, uint32_t a) const {
        const uint64_t dest = detail::kWideLanes.high[d >> 8] + detail::kWideLanes.low[d & 255];
        // Per lane s * a + d * (255 - a) + 128, then (y + (y >> 8)) >> 8 as DivRound255.
        const uint64_t y = source_ * a + dest * (255 - a) + 0x0000008000800080ULL;
        // Only the bits 565 keeps of each lane's quotient: red's top 5, green's 6, blue's 5.
        const uint64_t z = ((y + ((y >> 8) & kByteLanes)) >> 8) & kKeptBits;
        // One multiplication packs them: the three shifted copies that land in the top 16
        // bits are blue, green and red in place, the others stay below bit 48 apart.
        return static_cast<uint16_t>((z * kPackShifts) >> 48);
    }

private:
    static constexpr uint64_t kByteLanes = 0x000000FF00FF00FFULL;
    static constexpr uint64_t kKeptBits = 0x000000F800FC00F8ULL;
    static constexpr uint64_t kPackShifts = (uint64_t{1} << 56) | (uint64_t{1} << 35) | (uint64_t{1} << 13);
    uint64_t source_;
};

}  // namespace gfx
