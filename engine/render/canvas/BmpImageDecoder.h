#pragma once
// Packed device-independent bitmaps as the style files carry them: a 40-byte info header,
// the colour table and the pixel rows, no file header. PackedDib builds such a block from a
// GDI bitmap; BmpImageDecoder reads one back from a stream for the kit's loader, writing
// each pixel in the format of the bitmap it is given.
#include <cstdint>

#include "platform/gdi/GdiTypes.h"
#include "platform/image/PixelBufferDecoder.h"

class CGUIStream;

constexpr uint32_t kPackedDibHeaderSize = 40;

class PackedDib {
public:
    PackedDib() = default;
    ~PackedDib() { Free(); }
    PackedDib(const PackedDib&) = delete;
    PackedDib& operator=(const PackedDib&) = delete;
    PackedDib(PackedDib&& other) noexcept;
    PackedDib& operator=(PackedDib&& other) noexcept;

    // A block of the bitmap at the given depth (below 1: the bitmap's own). Empty without a
    // bitmap or when GDI refuses it.
    static PackedDib FromBitmap(platform::gdi::HBITMAP bitmap, int bits);
    // Over a block the caller keeps; Free leaves it alone.
    static PackedDib Borrow(uint8_t* block);

    bool IsEmpty() const { return block_ == nullptr; }
    const uint8_t* Data() const { return block_; }
    int Size() const;
    uint8_t* Pixels() const;
    int ColourCount() const;
    void Free();

private:
    uint8_t* block_ = nullptr;
    uint8_t* borrowed_ = nullptr;  // set: the block is not ours
};

class BmpImageDecoder final : public image::PixelBufferDecoder {
public:
    // Reads the header from the stream's start. Refuses an empty stream, compression, planes
    // other than 1, depths other than 4, 8 and 24, sizes the kit cannot hold and more colours
    // used than the depth has.
    [[nodiscard]] bool ReadHeader(CGUIStream& stream);

private:
    bool DecodePixels(image::DecodedImage& pixels) override;

    CGUIStream* stream_ = nullptr;
    int32_t storedHeight_ = 0;  // negative: top-down rows
    uint16_t bits_ = 0;
    uint32_t colours_ = 0;
    uint32_t pixelOffset_ = 0;
};
