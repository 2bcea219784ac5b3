#pragma once
// The drawing kit's image reader as the icon cache uses it: a picture file of the card,
// decoded through the kit's image loader into 0xRRGGBB pixels. BMP pictures carry no alpha:
// their transparency is the key colour, which the reader hands on as the picture's mask.
#include <cstdint>
#include <string>

#include "foundation/gfx/BmpKeyColour.h"
#include "foundation/icons/IconBitmap.h"

class KitIconImageReader final : public IIconImageReader {
public:
    // Files above this size or pictures above this many pixels are refused: icons are small,
    // and a damaged header must not make the reader allocate at will.
    static constexpr int64_t kMaxFileBytes = 1 << 20;
    static constexpr int64_t kMaxPixels = 1 << 16;

    [[nodiscard]] bool ReadImage(const std::string& path, IconImage& out) override;
};
