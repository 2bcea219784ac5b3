#include "platform/image/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/ByteReader.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"

namespace image {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Walks the chunks to the end chunk: a file that stops before it is cut, even when its
// pixel data happens to be whole.
bool HasEndChunk(const kit::ImageSource& source) {
    ByteReader r = source.Reader();
    if (!r.Skip(sizeof kSignature)) return false;
    for (;;) {
        uint8_t header[8];
        if (!r.ReadBytes(header, sizeof header)) return false;
        const uint32_t length = (uint32_t{header[0]} << 24) | (uint32_t{header[1]} << 16) | (uint32_t{header[2]} << 8) | header[3];
        if (!r.Skip(static_cast<size_t>(length) + 4)) return false;  // data and CRC
        if (std::memcmp(header + 4, "IEND", 4) == 0) return true;
    }
}

bool BeginRead(const kit::ImageSource& source, png_image& img) {
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_memory(&img, source.Data(), source.Size()) != 0;
}

}  // namespace

bool PngDecoder::Matches(const kit::ImageSource& source) {
    return source.Size() >= sizeof kSignature && std::memcmp(source.Data(), kSignature, sizeof kSignature) == 0;
}

std::unique_ptr<PngDecoder> PngDecoder::Open(const kit::ImageSource& source) {
    if (!Matches(source) || !HasEndChunk(source)) return nullptr;
    png_image img;
    if (!BeginRead(source, img)) return nullptr;
    std::unique_ptr<PngDecoder> d(new PngDecoder(source));
    d->width_ = static_cast<int32_t>(img.width > 0x7FFFFFFF ? 0 : img.width);
    d->height_ = static_cast<int32_t>(img.height > 0x7FFFFFFF ? 0 : img.height);
    d->hasAlpha_ = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    d->sixteenBit_ = (img.format & PNG_FORMAT_FLAG_LINEAR) != 0;
    png_image_free(&img);
    if (!gfx::IsBitmapSizeAllowed(d->width_, d->height_)) return nullptr;
    return d;
}

PngDecoder::~PngDecoder() = default;

bool PngDecoder::DecodePixels(DecodedImage& pixels) {
    png_image img;
    if (!BeginRead(source_, img)) return false;
    if (static_cast<int32_t>(img.width) != width_ || static_cast<int32_t>(img.height) != height_) {
        png_image_free(&img);
        return false;
    }
    if (!sixteenBit_) {
        img.format = PNG_FORMAT_RGBA;
        return png_image_finish_read(&img, nullptr, pixels.rgba.data(), 0, nullptr) != 0;
    }
    // 16-bit files are linear: read them as such (8-bit output would gamma-encode them) and
    // undo the premultiplied alpha of the linear format.
    img.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
    std::vector<uint16_t> wide;
    try {
        wide.resize(static_cast<size_t>(width_) * height_ * 4);
    } catch (const std::bad_alloc&) {
        png_image_free(&img);
        return false;
    }
    if (!png_image_finish_read(&img, nullptr, wide.data(), 0, nullptr)) return false;
    for (size_t i = 0; i < wide.size(); i += 4) {
        const uint32_t a = wide[i + 3];
        for (int c = 0; c < 3; ++c) {
            uint32_t v = wide[i + c];
            if (a != 65535) v = a ? std::min<uint32_t>(65535, (v * 65535 + a / 2) / a) : 0;
            pixels.rgba[i + c] = static_cast<uint8_t>((v * 255 + 32767) / 65535);
        }
        pixels.rgba[i + 3] = static_cast<uint8_t>((a * 255 + 32767) / 65535);
    }
    return true;
}

}  // namespace image
