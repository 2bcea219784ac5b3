// Packed DIBs: block sizes, header checks and decoding into kit bitmaps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/canvas/BmpImageDecoder.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/streams/CGUIStream.h"
#include "platform/gdi/Gdi.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/support/writers/PackedDibWriter.h"

namespace {

using testsupport::BmpImage;
using testsupport::WritePackedDib;

// Keeps the bytes alive as long as the stream built on them. The order of the two fields matters:
// members are initialised in declaration order, and stream takes its pointer and size from bytes.
struct DibStream {
    explicit DibStream(std::vector<uint8_t> b)
        : bytes(std::move(b)), stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead) {}
    std::vector<uint8_t> bytes;
    CGUIMemoryFile stream;
};

// Returns null when the header is refused, and endPosition then keeps its old value. Otherwise
// endPosition receives the stream position after the pixels were decoded, which shows how much of
// the block was consumed.
std::unique_ptr<kit::KitBitmap> DecodeDib(std::vector<uint8_t> bytes, uint32_t* endPosition = nullptr) {
    DibStream dib(std::move(bytes));
    BmpImageDecoder decoder;
    if (!decoder.ReadHeader(dib.stream)) return nullptr;
    auto bitmap = kit::KitImageLoader::LoadWithDecoder(decoder, gfx::PixelFormat::RGB565);
    if (endPosition) *endPosition = dib.stream.GetPosition();
    return bitmap;
}

// Drops the low bits of each channel without rounding. 0x123456 gives red 0x12 >> 3 = 2, green
// 0x34 >> 2 = 13 and blue 0x56 >> 3 = 10, packed as 0x11AA.
uint16_t To565(uint32_t rgb) {
    return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// Stores the value low byte first, as DIB headers need: 0x80000000 becomes 00 00 00 80. The caller
// must make sure that four bytes exist from the given offset.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(PackedDibTest, SizesPixelsAndColourCounts) {
    BmpImage image;
    image.width = 16;
    image.height = 16;
    image.bits = 4;
    image.palette.assign(16, 0);
    image.pixels.assign(256, 1);
    std::vector<uint8_t> block = WritePackedDib(image);
    PackedDib dib = PackedDib::Borrow(block.data());
    // 40 header bytes, 16 table entries of 4 bytes and 16 rows of 8 bytes: 40 + 64 + 128 = 232.
    EXPECT_EQ(dib.Size(), 232);
    EXPECT_EQ(dib.ColourCount(), 16);
    EXPECT_EQ(dib.Pixels(), block.data() + 40 + 64);

    image.bits = 24;
    image.palette.clear();
    image.pixels.assign(256, 0x102030);
    // This replaces the storage that dib borrowed, so dib has to borrow again before it is used.
    block = WritePackedDib(image);
    dib = PackedDib::Borrow(block.data());
    EXPECT_EQ(dib.ColourCount(), 0);
    EXPECT_EQ(dib.Size(), static_cast<int>(block.size()));
    dib.Free();
    EXPECT_EQ(dib.Size(), 0);
    EXPECT_EQ(dib.Pixels(), nullptr);
}

TEST(PackedDibTest, FromBitmapRoundTripsThroughTheDecoder) {
    namespace gdi = platform::gdi;
    rendertest::ScreenBinding screen;
    EXPECT_TRUE(PackedDib::FromBitmap(nullptr, 24).IsEmpty());
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = 3;
    // A negative height makes the section top-down, so row 0 in memory is the top row and the loop
    // below needs no flipping.
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    gdi::HBITMAP source = gdi::CreateDIBSection(nullptr, &info, 0, &bits, {}, 0);
    ASSERT_NE(source, nullptr);
    const uint32_t colours[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x000000, 0xFF00FF}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Three pixels take 9 bytes, and rows are padded to a multiple of 4, hence the step of
            // 12.
            uint8_t* p = static_cast<uint8_t*>(bits) + y * 12 + x * 3;
            // 24-bit DIB pixels are stored blue, green, red, so the low byte of the colour goes
            // first.
            p[0] = static_cast<uint8_t>(colours[y][x]);
            p[1] = static_cast<uint8_t>(colours[y][x] >> 8);
            p[2] = static_cast<uint8_t>(colours[y][x] >> 16);
        }
    }
    for (int depth : {24, 8}) {
        PackedDib dib = PackedDib::FromBitmap(source, depth);
        ASSERT_FALSE(dib.IsEmpty()) << depth;
        // Two rows follow the header and table: 12 bytes each at 24 bits, while at 8 bits three
        // index bytes are padded to 4.
        EXPECT_EQ(dib.Size(), 40 + 4 * dib.ColourCount() + 2 * (depth == 24 ? 12 : 4));
        auto bitmap = DecodeDib(std::vector<uint8_t>(dib.Data(), dib.Data() + dib.Size()));
        ASSERT_TRUE(bitmap) << depth;
        // Comparing in 565 leaves room for small differences in the 8-bit colour table, but all
        // six colours must still be told apart.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(bitmap->Pixels().GetPixel(x, y), To565(colours[y][x])) << depth << " " << x << "," << y;
    }
    gdi::DeleteObject(source);
}

TEST(BmpImageDecoderTest, FourBitOddWidthReadsPaddingAndWritesThreePixels) {
    BmpImage image;
    image.width = 3;
    image.height = 2;
    image.bits = 4;
    image.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    image.coloursUsed = 4;
    image.pixels = {1, 2, 3, 3, 2, 1};
    std::vector<uint8_t> bytes = WritePackedDib(image);
    ASSERT_EQ(bytes.size(), 40u + 16 + 2 * 4);  // 2 data and 2 padding bytes per row
    // The half byte after the third pixel holds a value that must not show anywhere.
    bytes[40 + 16 + 1] |= 0x02;
    uint32_t end = 0;
    auto bitmap = DecodeDib(bytes, &end);
    ASSERT_TRUE(bitmap);
    // The padding of the last row must be consumed too, so the stream ends exactly at the end of
    // the block.
    EXPECT_EQ(end, bytes.size());
    ASSERT_EQ(bitmap->Width(), 3);
    const uint32_t want[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0x0000FF, 0x00FF00, 0xFF0000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap->Pixels().GetPixel(x, y), To565(want[y][x])) << x << "," << y;
}

TEST(BmpImageDecoderTest, TwentyFourBitRowsSkipTheirPadding) {
    BmpImage image;
    image.width = 5;
    image.height = 3;
    image.bits = 24;
    // The steps of 15 make every pixel differ even in 565, so a shifted row shows up. The largest
    // channel is 14 * 15 + 24 = 234, so no channel carries into the next.
    for (int i = 0; i < 15; ++i) image.pixels.push_back(static_cast<uint32_t>(i * 0x0F0F0F + 0x081018));
    const std::vector<uint8_t> bytes = WritePackedDib(image);
    // Five pixels take 15 bytes and one padding byte. A decoder that left the padding unread would
    // start each following row one byte early.
    ASSERT_EQ(bytes.size(), 40u + 3 * 16);
    auto bitmap = DecodeDib(bytes);
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(bitmap->Pixels().GetPixel(x, y), To565(image.pixels[y * 5 + x]));
}

// The sign of the height gives the row order alone: the decoder reports 10, and the first stored
// row lands at y = 0. Read bottom-up, the white pixel would appear at y = 9 instead.
TEST(BmpImageDecoderTest, NegativeHeightIsTopDown) {
    BmpImage image;
    image.width = 1;
    image.height = -10;
    image.bits = 8;
    image.palette = {0x000000, 0xFFFFFF};
    image.coloursUsed = 2;
    image.pixels.assign(10, 0);
    image.pixels[0] = 1;  // top row
    DibStream dib(WritePackedDib(image));
    BmpImageDecoder decoder;
    ASSERT_TRUE(decoder.ReadHeader(dib.stream));
    EXPECT_EQ(decoder.GetHeight(), 10);
    EXPECT_FALSE(decoder.HasAlpha());
    auto bitmap = kit::KitImageLoader::LoadWithDecoder(decoder, gfx::PixelFormat::RGB565);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Pixels().GetPixel(0, 0), 0xFFFFu);
    EXPECT_EQ(bitmap->Pixels().GetPixel(0, 9), 0u);
}

// The table colours have low bits that 565 cannot hold, so the test also fixes that they are cut
// off: 0xABCDEF becomes 21, 51, 29, or 0xAE7D. Rows of four indices need no padding.
TEST(BmpImageDecoderTest, EightBitPixelsAreTheTableColoursIn565) {
    BmpImage image;
    image.width = 4;
    image.height = 2;
    image.bits = 8;
    image.palette = {0x123456, 0xABCDEF, 0x80FF00, 0x00007F};
    image.coloursUsed = 4;
    image.pixels = {0, 1, 2, 3, 3, 2, 1, 0};
    auto bitmap = DecodeDib(WritePackedDib(image));
    ASSERT_TRUE(bitmap);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bitmap->Pixels().GetPixel(i % 4, i / 4), To565(image.palette[image.pixels[i]])) << i;
}

// Damage to the header makes ReadHeader fail, whereas damage to the pixels still yields a bitmap
// with colour 0 in the affected places.
TEST(BmpImageDecoderTest, RefusedHeadersAndCorruptedPictures) {
    BmpImage base;
    base.width = 4;
    base.height = 4;
    base.bits = 8;
    base.palette = {0x00FF00, 0xFF0000};
    base.coloursUsed = 2;
    base.pixels.assign(16, 1);
    // Each case overwrites one field of an otherwise valid header. u16 marks the two-byte fields;
    // a four-byte write there would also change the field that follows, such as the depth after
    // the planes.
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        bool u16;
    };
    // 0xFFFFFFFF reads as -1 in the signed width. The height 0x80000000 is the lowest 32-bit value
    // and has no positive counterpart, so it cannot be turned into a row count. 257 is one more
    // than the number of entries an 8-bit index can reach.
    const Case refused[] = {
        {"compression 1", testsupport::kDibOffsetCompression, 1, false},
        {"depth 16", testsupport::kDibOffsetBits, 16, true},
        {"depth 1", testsupport::kDibOffsetBits, 1, true},
        {"two planes", testsupport::kDibOffsetPlanes, 2, true},
        {"width 0", testsupport::kDibOffsetWidth, 0, false},
        {"negative width", testsupport::kDibOffsetWidth, 0xFFFFFFFF, false},
        {"huge width", testsupport::kDibOffsetWidth, 0x7FFFFFFF, false},
        {"height 0", testsupport::kDibOffsetHeight, 0, false},
        {"huge height", testsupport::kDibOffsetHeight, 100000, false},
        {"lowest height", testsupport::kDibOffsetHeight, 0x80000000u, false},
        {"257 colours", testsupport::kDibOffsetColoursUsed, 257, false},
    };
    for (const Case& c : refused) {
        std::vector<uint8_t> bytes = WritePackedDib(base);
        if (c.u16) {
            bytes[c.at] = static_cast<uint8_t>(c.value);
            bytes[c.at + 1] = static_cast<uint8_t>(c.value >> 8);
        } else {
            PutU32(bytes, c.at, c.value);
        }
        DibStream dib(bytes);
        BmpImageDecoder decoder;
        EXPECT_FALSE(decoder.ReadHeader(dib.stream)) << c.name;
    }
    // With no bytes at all, the header read itself has to fail.
    DibStream empty({});
    BmpImageDecoder decoder;
    EXPECT_FALSE(decoder.ReadHeader(empty.stream));

    // An index beyond the two-entry table takes colour 0; pixels cut off read as index 0.
    std::vector<uint8_t> bytes = WritePackedDib(base);
    // The two table entries take 8 bytes, so the pixels start at 48 and this is the pixel at x =
    // 0, y = 3. Its neighbour keeps index 1 and must stay red.
    bytes[40 + 8] = 200;  // first stored row is the bottom row
    auto bitmap = DecodeDib(bytes);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Pixels().GetPixel(0, 3), To565(0x00FF00));
    EXPECT_EQ(bitmap->Pixels().GetPixel(1, 3), To565(0xFF0000));
    // Leaves 6 of the 16 pixel bytes: the whole bottom row and two pixels of the row above it. The
    // top row is missing completely, so its first pixel comes out as colour 0, green.
    bytes.resize(40 + 8 + 6);
    bitmap = DecodeDib(bytes);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Pixels().GetPixel(0, 0), To565(0x00FF00));
}

}  // namespace
