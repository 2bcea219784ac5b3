// A kit image load from a stream into the {bitmap, mask, owned} pair, and its release.
#include "foundation/gfx/GUIBitmapPair.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/streams/CGUIMemoryFile.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/writers/BmpWriter.h"

namespace {

// A named constant because Load takes the mask format by address; a null pointer can be passed in
// its place, as in the last test.
constexpr gfx::PixelFormat kMaskFormat = gfx::PixelFormat::A8;

// Builds a picture of two pixels in one row, enough to tell the order of pixels and of channels.
std::vector<uint8_t> Bmp(uint32_t compression, uint16_t bits, std::vector<uint32_t> masks,
                         std::vector<uint32_t> pixels) {
    testsupport::BmpImage image;
    image.width = 2;
    image.height = 1;
    image.bits = bits;
    image.compression = compression;
    // The 108-byte header has room for four channel masks, alpha included, which bit-field images
    // need here; the plain 40-byte header has none.
    image.headerSize = compression == 3 ? 108 : 40;
    image.masks = std::move(masks);
    image.pixels = std::move(pixels);
    return testsupport::WriteBmp(image);
}

TEST(GUIBitmapPair, LoadsFromTheRestOfAStream) {
    std::vector<uint8_t> bytes = {0xEE, 0xEE};  // read past before the image
    const std::vector<uint8_t> bmp = Bmp(0, 24, {}, {0xFF0000, 0x0000FF});
    bytes.insert(bytes.end(), bmp.begin(), bmp.end());
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead | CGUIStream::kNative);
    // Load starts at the stream's current position, not at its beginning, so the two leading bytes
    // must be skipped first or they would be taken for the file header.
    ASSERT_TRUE(stream.Seek(2, CGUIStream::kFromStart));
    GUIBitmapPair pair;
    ASSERT_TRUE(pair.Load(stream, gfx::PixelFormat::RGB565, &kMaskFormat));
    EXPECT_TRUE(pair.IsOwned());
    ASSERT_NE(pair.Bitmap(), nullptr);
    EXPECT_EQ(pair.Mask(), nullptr);  // no transparency in the image
    EXPECT_EQ(pair.Bitmap()->Format(), gfx::PixelFormat::RGB565);
    EXPECT_EQ(pair.Bitmap()->Pixels().GetPixel(0, 0), gfx::Pack565(255, 0, 0));
    EXPECT_EQ(pair.Bitmap()->Pixels().GetPixel(1, 0), gfx::Pack565(0, 0, 255));
    pair.Release();  // owned: freed (the sanitizer sees a leak otherwise)
    EXPECT_EQ(pair.Bitmap(), nullptr);
}

TEST(GUIBitmapPair, ImagesWithAlphaBringTheirMask) {
    const std::vector<uint8_t> bmp =
        Bmp(3, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {0xFF00FF00, 0x000000FF});
    std::vector<uint8_t> bytes = bmp;
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead | CGUIStream::kNative);
    GUIBitmapPair pair;
    ASSERT_TRUE(pair.Load(stream, gfx::PixelFormat::RGB565, &kMaskFormat));
    ASSERT_NE(pair.Mask(), nullptr);
    // The mask takes over the alpha bytes: 0xFF00FF00 is opaque green and gives 0xFF, 0x000000FF
    // is blue with alpha 0 and gives 0x00.
    EXPECT_EQ(pair.Mask()->Pixels().GetPixel(0, 0), 0xFFu);
    EXPECT_EQ(pair.Mask()->Pixels().GetPixel(1, 0), 0x00u);
    // Handed over: Release lets go without deleting.
    std::unique_ptr<kit::KitBitmap> bitmap(pair.Bitmap()), mask(pair.Mask());
    // Must come before Release. The two unique_ptrs hold the same bitmaps already, and a pair that
    // still owned them would delete them a second time.
    pair.SetOwned(false);
    pair.Release();
    EXPECT_EQ(pair.Bitmap(), nullptr);
    EXPECT_EQ(bitmap->Width(), 2);
}

TEST(GUIBitmapPair, BytesThatAreNoImageLoadNothing) {
    std::vector<uint8_t> bmp = Bmp(0, 24, {}, {0, 0});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The cut image ends after 30 bytes, inside its headers, which take 14 + 40 = 54 bytes, so no
    // pixel data is reached at all.
    const Case cases[] = {{"text", {'h', 'e', 'l', 'l', 'o'}},
                          {"cut", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 30)},
                          {"one byte", {0x42}}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead | CGUIStream::kNative);
        GUIBitmapPair pair;
        // A failed load must leave the pair empty and not owning, so there is nothing to release
        // afterwards.
        EXPECT_FALSE(pair.Load(stream, gfx::PixelFormat::RGB565, &kMaskFormat)) << c.name;
        EXPECT_EQ(pair.Bitmap(), nullptr);
        EXPECT_FALSE(pair.IsOwned());
    }
    // A stream with no data at all, together with a null mask format: Load has to fail here too
    // and not read through the null buffer.
    CGUIMemoryFile closed(nullptr, 0, CGUIStream::kRead);
    GUIBitmapPair pair;
    EXPECT_FALSE(pair.Load(closed, gfx::PixelFormat::RGB565, nullptr));
}

}  // namespace
