#pragma once
// Copies a rectangle of one surface onto another, converting formats, optionally through
// an 8-bit mask and with an opacity, at its size or stretched (nearest pixel). Every blit
// is cut to both surfaces and to the clip, whatever rectangles the caller asks for.
#include <cstdint>

#include "platform/gfx/IntRect.h"

namespace gfx {

class Surface;

struct BlitRequest {
    IntRect source;       // in the source surface; may reach outside it
    IntRect destination;  // in the destination; its size differs from the source's for a stretch
    uint8_t opacity = 255;
    const Surface* mask = nullptr;  // A8, same coordinates as the source
};

class Blitter {
public:
    // Nearest source pixel for destination offset x of a stretch: ((2x + 1) * sw) / (2 * dw).
    static int32_t StretchSource(int32_t x, int32_t sourceSize, int32_t destinationSize) {
        return static_cast<int32_t>(((2 * int64_t{x} + 1) * sourceSize) / (2 * int64_t{destinationSize}));
    }
    // False when the formats cannot be blitted (not kit formats) or the mask is not A8.
    [[nodiscard]] static bool Blit(const Surface& destination, const IntRect& clip, const Surface& source,
                                   const BlitRequest& request);
};

}  // namespace gfx
