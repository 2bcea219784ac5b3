#pragma once
// An image decoder as the kit's loader drives it: asked the height and the width, handed a
// bitmap of that size to decode into (in the bitmap's own format, through its colour
// operation), then asked whether the image has alpha. Programs supply their own (the
// style files' packed bitmaps); the kit's own decoders also give their alpha channel.
#include <cstdint>

namespace kit {

class KitBitmap;

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual int32_t GetWidth() = 0;
    virtual int32_t GetHeight() = 0;
    virtual bool HasAlpha() = 0;
    // Writes every pixel of the bitmap (scaled to its size when it differs).
    [[nodiscard]] virtual bool Decode(KitBitmap& bitmap) = 0;
    // The alpha channel into a bitmap (format 2 holds it as is); false when there is none.
    [[nodiscard]] virtual bool DecodeAlpha(KitBitmap&) { return false; }
};

}  // namespace kit
