#include "platform/image/BmpFileDecoder.h"

#include <climits>

#include "platform/ByteReader.h"
#include "platform/gfx/Surface.h"
#include "platform/kit/ImageSource.h"

namespace image {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kLargestHeaderSize = 124;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr uint32_t kCompressionAlphaBitFields = 6;

struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
    // False for a mask whose bits are not one run.
    bool Set(uint32_t m) {
        mask = m;
        shift = 0;
        max = 0;
        if (m == 0) return true;
        while (!((m >> shift) & 1)) ++shift;
        max = m >> shift;
        return (max & (max + 1)) == 0;
    }
    uint8_t Extract(uint32_t v) const {
        if (!mask) return 0;
        return static_cast<uint8_t>(((static_cast<uint64_t>((v & mask) >> shift)) * 255 + max / 2) / max);
    }
};

uint64_t RowStride(int64_t width, uint32_t bits) { return ((width * bits + 31) / 32) * 4; }

}  // namespace

bool BmpFileDecoder::Matches(const kit::ImageSource& source) {
    return source.Size() >= 2 && source.Data()[0] == 'B' && source.Data()[1] == 'M';
}

std::unique_ptr<BmpFileDecoder> BmpFileDecoder::Open(const kit::ImageSource& source) {
    if (!Matches(source)) return nullptr;
    std::unique_ptr<BmpFileDecoder> d(new BmpFileDecoder(source));
    if (!d->ReadHeader()) return nullptr;
    return d;
}

bool BmpFileDecoder::ReadHeader() {
    ByteReader r = source_.Reader();
    uint32_t fileSize, offset, headerSize;
    uint16_t reserved1, reserved2;
    if (!r.Skip(2) || !r.ReadU32LE(fileSize) || !r.ReadU16LE(reserved1) || !r.ReadU16LE(reserved2) ||
        !r.ReadU32LE(offset) || !r.ReadU32LE(headerSize))
        return false;
    InfoHeader info;
    if (!ReadInfoHeader(r, headerSize, info) || info.planes != 1) return false;
    bottomUp_ = info.height > 0;
    const int64_t height = info.height < 0 ? -info.height : info.height;
    if (!gfx::IsBitmapSizeAllowed(info.width, height)) return false;
    width_ = static_cast<int32_t>(info.width);
    height_ = static_cast<int32_t>(height);
    bits_ = info.bits;
    switch (bits_) {
        case 1: case 4: case 8: case 24:
            if (info.compression != kCompressionNone) return false;
            break;
        case 16: case 32:
            if (info.compression != kCompressionNone && info.compression != kCompressionBitFields &&
                info.compression != kCompressionAlphaBitFields)
                return false;
            break;
        default: return false;
    }
    size_t headerEnd = kFileHeaderSize + headerSize;
    if (!ReadMasks(info.compression, headerSize, headerEnd)) return false;
    if (bits_ <= 8) {
        const uint32_t maxEntries = 1u << bits_;
        if (info.coloursUsed > maxEntries) return false;
        paletteEntries_ = info.coloursUsed ? info.coloursUsed : maxEntries;
        paletteOffset_ = static_cast<uint32_t>(headerEnd);
        ByteReader p = source_.Reader();
        if (!p.Seek(paletteOffset_) || !p.Skip(static_cast<size_t>(paletteEntries_) * paletteEntrySize_)) return false;
    }
    pixelOffset_ = offset;
    ByteReader px = source_.Reader();
    const uint64_t need = RowStride(width_, bits_) * static_cast<uint64_t>(height_);
    return px.Seek(pixelOffset_) && px.Remaining() >= need;
}

bool BmpFileDecoder::ReadInfoHeader(ByteReader& r, uint32_t headerSize, InfoHeader& info) {
    if (headerSize == kCoreHeaderSize) {
        uint16_t w, h;
        if (!r.ReadU16LE(w) || !r.ReadU16LE(h) || !r.ReadU16LE(info.planes) || !r.ReadU16LE(info.bits)) return false;
        info.width = w;
        info.height = h;
        paletteEntrySize_ = 3;
        return true;
    }
    if (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize) return false;
    int32_t w, h;
    uint32_t imageSize, xppm, yppm, important;
    if (!r.ReadI32LE(w) || !r.ReadI32LE(h) || !r.ReadU16LE(info.planes) || !r.ReadU16LE(info.bits) ||
        !r.ReadU32LE(info.compression) || !r.ReadU32LE(imageSize) || !r.ReadU32LE(xppm) || !r.ReadU32LE(yppm) ||
        !r.ReadU32LE(info.coloursUsed) || !r.ReadU32LE(important))
        return false;
    // Its magnitude has no 32-bit form.
    if (h == INT_MIN) return false;
    info.width = w;
    info.height = h;
    return true;
}

bool BmpFileDecoder::ReadMasks(uint32_t compression, uint32_t headerSize, size_t& headerEnd) {
    if (bits_ == 16) {
        masks_[0] = 0x7C00; masks_[1] = 0x03E0; masks_[2] = 0x001F;
    } else if (bits_ == 32) {
        masks_[0] = 0x00FF0000; masks_[1] = 0x0000FF00; masks_[2] = 0x000000FF;
    }
    // Bit-field masks follow a 40-byte header, or sit inside the longer ones.
    const size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    const bool bitFields = compression == kCompressionBitFields || compression == kCompressionAlphaBitFields;
    if (bitFields) {
        const int count = (compression == kCompressionAlphaBitFields || headerSize >= 56) ? 4 : 3;
        ByteReader m = source_.Reader();
        if (!m.Seek(masksAt)) return false;
        for (int i = 0; i < count; ++i)
            if (!m.ReadU32LE(masks_[i])) return false;
        if (headerSize == kInfoHeaderSize) headerEnd = masksAt + 4u * count;
    }
    hasAlpha_ = bitFields && masks_[3] != 0;
    if (!hasAlpha_) masks_[3] = 0;
    Channel check;
    for (uint32_t mask : masks_)
        if (!check.Set(mask)) return false;
    return true;
}

bool BmpFileDecoder::DecodePixels(DecodedImage& pixels) {
    uint8_t palette[256][3] = {};
    if (bits_ <= 8) {
        ByteReader p = source_.Reader();
        if (!p.Seek(paletteOffset_)) return false;
        for (uint32_t i = 0; i < paletteEntries_; ++i) {
            uint8_t bgr[4] = {};
            if (!p.ReadBytes(bgr, paletteEntrySize_)) return false;
            palette[i][0] = bgr[2];
            palette[i][1] = bgr[1];
            palette[i][2] = bgr[0];
        }
    }
    Channel ch[4];
    for (int i = 0; i < 4; ++i) ch[i].Set(masks_[i]);
    const uint64_t stride = RowStride(width_, bits_);
    ByteReader all = source_.Reader();
    for (int32_t row = 0; row < height_; ++row) {
        ByteReader r = all.Sub(pixelOffset_ + stride * static_cast<uint64_t>(row), stride);
        const uint8_t* data = r.Take(stride);
        if (!data) return false;
        const int32_t y = bottomUp_ ? height_ - 1 - row : row;
        for (int32_t x = 0; x < width_; ++x) {
            uint8_t* out = pixels.Pixel(x, y);
            out[3] = 255;
            if (bits_ <= 8) {
                const uint32_t perByte = 8 / bits_;
                const uint32_t byte = data[static_cast<uint32_t>(x) / perByte];
                const uint32_t shift = 8 - bits_ * (static_cast<uint32_t>(x) % perByte + 1);
                const uint32_t index = (byte >> shift) & ((1u << bits_) - 1);
                if (index >= paletteEntries_) return false;
                out[0] = palette[index][0];
                out[1] = palette[index][1];
                out[2] = palette[index][2];
            } else if (bits_ == 24) {
                const uint8_t* p = data + static_cast<size_t>(x) * 3;
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
            } else {
                const uint8_t* p = data + static_cast<size_t>(x) * (bits_ / 8);
                const uint32_t v = bits_ == 16 ? (uint32_t{p[0]} | (uint32_t{p[1]} << 8))
                                               : (uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                                                  (uint32_t{p[3]} << 24));
                for (int c = 0; c < 3; ++c) out[c] = ch[c].Extract(v);
                if (hasAlpha_) out[3] = ch[3].Extract(v);
            }
        }
    }
    return true;
}

}  // namespace image
