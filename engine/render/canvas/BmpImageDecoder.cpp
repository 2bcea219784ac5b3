/*
 * Converts GDI bitmaps to packed blocks and packed blocks to decoded images. PackedDib keeps one
 * block and works out sizes and offsets from the header bytes inside it on each call, so no second
 * copy of them has to be kept in step. BmpImageDecoder works in two steps: ReadHeader checks the
 * header and stores the stream, depth, table length and pixel offset, and DecodePixels seeks by
 * these. The stream must therefore outlive the decoding.
 */
#include "engine/render/canvas/BmpImageDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

#include "foundation/streams/CGUIStream.h"
#include "platform/gdi/Gdi.h"
#include "platform/gfx/Surface.h"

namespace {

// The top byte is widened to unsigned first, since a byte of 128 or more shifted by 24 does not
// fit a signed int.
uint32_t ReadLe32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A count of 0 in the header means the full table, so 16 entries at 4 bits and 256 at 8.
uint32_t DibColours(uint16_t bits, uint32_t used) {
    if (bits > 8) return 0;
    return used ? used : (1u << bits);
}

// Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, (120 + 31) >> 5 gives 4
// words, so 16 bytes.
int64_t DibStride(int64_t width, uint16_t bits) { return ((bits * width + 31) >> 5) * 4; }

// The table a new block's indices refer to: a 3-3-2 colour cube at 8 bits, at fewer bits
// evenly spaced greys (black and white among them).
void FillDibTable(platform::gdi::RgbQuad* table, uint16_t depth) {
    const uint32_t n = 1u << depth;
    for (uint32_t i = 0; i < n; ++i) {
        if (depth == 8) {
            // Index 228 is 111 001 00 in bits: red 7 of 7 gives 255, green 1 of 7 gives 36, blue
            // gives 0.
            table[i].rgbRed = static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7);
            table[i].rgbGreen = static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7);
            table[i].rgbBlue = static_cast<uint8_t>((i & 3) * 255 / 3);
        } else {
            // At 4 bits the greys lie 255 / 15 = 17 apart, so index 3 becomes 51.
            const auto grey = static_cast<uint8_t>(i * 255 / (n - 1));
            table[i].rgbRed = table[i].rgbGreen = table[i].rgbBlue = grey;
        }
    }
}

}  // namespace

PackedDib::PackedDib(PackedDib&& other) noexcept : block_(other.block_), borrowed_(other.borrowed_) {
    // Emptied so that the other object's destructor does not free the block that has moved here.
    other.block_ = nullptr;
    other.borrowed_ = nullptr;
}

PackedDib& PackedDib::operator=(PackedDib&& other) noexcept {
    if (this != &other) {
        Free();
        block_ = other.block_;
        borrowed_ = other.borrowed_;
        other.block_ = nullptr;
        other.borrowed_ = nullptr;
    }
    return *this;
}

PackedDib PackedDib::Borrow(uint8_t* block) {
    PackedDib dib;
    dib.block_ = block;
    // Free compares the two pointers, so equal ones mark a block that belongs to the caller.
    dib.borrowed_ = block;
    return dib;
}

int PackedDib::ColourCount() const {
    if (!block_) return 0;
    return static_cast<int>(DibColours(ReadLe16(block_ + 14), ReadLe32(block_ + 32)));
}

int PackedDib::Size() const {
    if (!block_) return 0;
    const int32_t width = static_cast<int32_t>(ReadLe32(block_ + 4));
    const int32_t height = static_cast<int32_t>(ReadLe32(block_ + 8));
    const uint16_t bits = ReadLe16(block_ + 14);
    // The same padding as DibStride, counted in bytes: for 5 pixels at 24 bits, 151 >> 3 is 18,
    // and clearing the low two bits leaves 16.
    const int64_t rows = int64_t{height} * (((bits * int64_t{width} + 31) >> 3) & ~int64_t{3});
    return static_cast<int>(kPackedDibHeaderSize + 4 * ColourCount() + rows);
}

uint8_t* PackedDib::Pixels() const {
    if (!block_) return nullptr;
    const uint16_t bits = ReadLe16(block_ + 14);
    // Compression 3 puts three 4-byte colour masks behind the header, so the pixels begin at 40 +
    // 12 = 52.
    if (ReadLe32(block_ + 16) == 3 && (bits == 16 || bits == 32)) return block_ + 52;
    return block_ + kPackedDibHeaderSize + 4 * ColourCount();
}

void PackedDib::Free() {
    if (block_ && block_ != borrowed_) std::free(block_);
    block_ = nullptr;
    borrowed_ = nullptr;
}

// GDI does the colour conversion: the bitmap is blitted into a DIB section of the wanted depth,
// whose rows are then copied behind the header and table of a new block.
PackedDib PackedDib::FromBitmap(platform::gdi::HBITMAP bitmap, int bits) {
    namespace gdi = platform::gdi;
    PackedDib dib;
    if (!bitmap) return dib;
    gdi::Bitmap description;
    if (gdi::GetObject(bitmap, sizeof(description), &description) == 0) return dib;
    const int32_t width = description.bmWidth;
    const int32_t height = description.bmHeight;
    const uint16_t depth = static_cast<uint16_t>(bits >= 1 ? bits : description.bmBitsPixel);
    if (width <= 0 || height <= 0 || !gfx::IsBitmapSizeAllowed(width, height)) return dib;
    const int64_t pixelSize = int64_t{height} * DibStride(width, depth);
    const uint32_t entries = depth < 9 ? (1u << depth) : 0;
    // Leaves room for header and table, so that the total still fits the int that Size returns.
    if (pixelSize > INT_MAX / 2) return dib;
    // The 10 stands for the header in 4-byte units: at 8 bits (256 + 10) * 4 = 1064 bytes come
    // before the pixels.
    auto* block = static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(pixelSize) + (entries + 10) * 4));
    if (!block) return dib;
    dib.block_ = block;

    struct {
        gdi::BitmapInfoHeader header;
        gdi::RgbQuad colours[256];
    } info{};
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = depth;
    if (entries) FillDibTable(info.colours, depth);
    // The header's count of used colours stays 0, which DibColours reads as a full table, so
    // Pixels points just behind the entries reserved above.
    std::memcpy(block, &info.header, sizeof(info.header));

    gdi::HDC source = gdi::CreateCompatibleDC(nullptr);
    gdi::HDC dest = gdi::CreateCompatibleDC(nullptr);
    gdi::HBITMAP plain = gdi::CreateBitmap(width, height, 1, depth, nullptr);
    gdi::HGDIOBJ destFirst = gdi::SelectObject(dest, plain);
    gdi::HGDIOBJ sourceFirst = gdi::SelectObject(source, bitmap);
    void* bits32 = nullptr;
    gdi::HBITMAP section = gdi::CreateDIBSection(dest, reinterpret_cast<const gdi::BitmapInfo*>(&info), 0, &bits32,
                                                 {}, 0);
    bool ok = section && bits32 && source && dest;
    if (ok) {
        gdi::SelectObject(dest, section);
        ok = gdi::BitBlt(dest, 0, 0, width, height, source, 0, 0, 0xCC0020);
        if (ok && entries)
            gdi::GetDIBColorTable(dest, 0, entries, reinterpret_cast<gdi::RgbQuad*>(block + kPackedDibHeaderSize));
        gdi::SelectObject(dest, destFirst);
    }
    if (plain) gdi::DeleteObject(plain);
    if (ok) {
        std::memcpy(dib.Pixels(), bits32, static_cast<size_t>(pixelSize));
    }
    if (source) {
        gdi::SelectObject(source, sourceFirst);
        gdi::DeleteDC(source);
    }
    if (section) gdi::DeleteObject(section);
    if (dest) gdi::DeleteDC(dest);
    if (!ok) dib.Free();
    return dib;
}

bool BmpImageDecoder::ReadHeader(CGUIStream& stream) {
    if (stream.GetSize() == 0) return false;
    stream_ = &stream;
    stream.Seek(0, 0);
    uint8_t h[kPackedDibHeaderSize] = {};
    if (stream.ReadBytes(h, sizeof(h)) != sizeof(h)) return false;
    const int32_t width = static_cast<int32_t>(ReadLe32(h + 4));
    storedHeight_ = static_cast<int32_t>(ReadLe32(h + 8));
    const uint16_t planes = ReadLe16(h + 12);
    bits_ = ReadLe16(h + 14);
    const uint32_t compression = ReadLe32(h + 16);
    const uint32_t used = ReadLe32(h + 32);
    if (compression != 0 || planes != 1 || (bits_ != 4 && bits_ != 8 && bits_ != 24)) return false;
    // Widened before the sign changes, since the lowest int32_t has no positive counterpart in 32
    // bits.
    const int64_t height = storedHeight_ < 0 ? -int64_t{storedHeight_} : storedHeight_;
    // A size the kit cannot hold, or a table longer than the depth can index, is not a picture.
    if (width <= 0 || height <= 0 || !gfx::IsBitmapSizeAllowed(width, height)) return false;
    // Also keeps colours_ within the 256 rows of the table in DecodePixels.
    if (bits_ <= 8 && used > (1u << bits_)) return false;
    colours_ = DibColours(bits_, used);
    // With 16 colours the pixels start at (16 + 10) * 4 = 104.
    pixelOffset_ = (colours_ + 10) * 4;
    width_ = width;
    height_ = static_cast<int32_t>(height);
    hasAlpha_ = false;
    return true;
}

bool BmpImageDecoder::DecodePixels(image::DecodedImage& pixels) {
    if (!stream_) return false;
    CGUIStream& s = *stream_;
    const bool topDown = storedHeight_ <= 0;
    // Missing table entries and bytes read as 0; indices beyond the table take colour 0.
    uint8_t table[256][3] = {};
    if (bits_ <= 8) {
        s.Seek(static_cast<int32_t>(kPackedDibHeaderSize), 0);
        for (uint32_t i = 0; i < colours_; ++i) {
            uint8_t bgra[4] = {};
            s.ReadBytes(bgra, 4);
            // Entries are stored blue, green, red, so the order is turned round here.
            table[i][0] = bgra[2];
            table[i][1] = bgra[1];
            table[i][2] = bgra[0];
        }
    }
    s.Seek(static_cast<int32_t>(pixelOffset_), 0);
    // 5 pixels at 4 bits need (20 + 7) >> 3 = 3 bytes, which the next step pads to a stride of 4.
    const uint32_t dataBytes = bits_ == 24 ? static_cast<uint32_t>(width_) * 3
                                           : (static_cast<uint32_t>(width_) * bits_ + 7) >> 3;
    const uint32_t stride = (dataBytes + 3) & ~3u;
    std::vector<uint8_t> row(stride);
    for (int32_t i = 0; i < height_; ++i) {
        // Without this a short read would show pixels of the row before.
        std::fill(row.begin(), row.end(), 0);
        s.ReadBytes(row.data(), stride);
        // Rows are stored bottom-up unless the height is negative, so the first one read usually
        // lands on the last line.
        const int32_t y = topDown ? i : height_ - 1 - i;
        for (int32_t x = 0; x < width_; ++x) {
            uint8_t* out = pixels.Pixel(x, y);
            out[3] = 255;
            if (bits_ == 24) {
                const uint8_t* p = row.data() + static_cast<size_t>(x) * 3;
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
                continue;
            }
            const uint32_t perByte = 8u / bits_;
            const uint32_t byte = row[static_cast<uint32_t>(x) / perByte];
            // The leftmost pixel sits in the highest bits: at 4 bits an even x shifts by 4 and an
            // odd x by 0.
            const uint32_t shift = 8 - bits_ * (static_cast<uint32_t>(x) % perByte + 1);
            uint32_t index = (byte >> shift) & ((1u << bits_) - 1);
            if (index >= colours_) index = 0;
            out[0] = table[index][0];
            out[1] = table[index][1];
            out[2] = table[index][2];
        }
    }
    return true;
}
