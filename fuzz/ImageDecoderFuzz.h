#pragma once
// The body of the image decoders' libFuzzer entries, shared with the test that replays
// their corpus: open the bytes with one decoder, and when it takes them, decode into a
// 565 bitmap and (with alpha) an 8-bit one. Any crash, overrun or size past the limits
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/image/BmpFileDecoder.h"
#include "platform/image/GifDecoder.h"
#include "platform/image/JpegDecoder.h"
#include "platform/image/PngDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"

enum class FuzzedImage { Png, Bmp, Jpeg, Gif };

inline int FuzzImageDecoder(FuzzedImage kind, const uint8_t* data, size_t size) {
    // An exactly sized copy, so the sanitizer sees any read past the end.
    const std::vector<uint8_t> bytes(data, data + size);
    const kit::ImageSource source(bytes.data(), bytes.size());
    std::unique_ptr<kit::ImageDecoder> decoder;
    switch (kind) {
        case FuzzedImage::Png: decoder = image::PngDecoder::Open(source); break;
        case FuzzedImage::Bmp: decoder = image::BmpFileDecoder::Open(source); break;
        case FuzzedImage::Jpeg: decoder = image::JpegDecoder::Open(source); break;
        case FuzzedImage::Gif: decoder = image::GifDecoder::Open(source); break;
    }
    if (!decoder) return 0;
    const int32_t w = decoder->GetWidth(), h = decoder->GetHeight();
    if (!gfx::IsBitmapSizeAllowed(w, h)) std::abort();
    // Large pictures only cost time here; their headers have been read.
    if (static_cast<int64_t>(w) * h > (int64_t{1} << 20)) return 0;
    auto bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, w, h);
    if (!bitmap) std::abort();
    if (decoder->Decode(*bitmap) && decoder->HasAlpha()) {
        auto alpha = kit::KitBitmap::Create(gfx::PixelFormat::A8, w, h);
        if (!alpha || !decoder->DecodeAlpha(*alpha)) std::abort();
    }
    return 0;
}
