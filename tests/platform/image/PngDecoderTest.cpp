#include "platform/image/PngDecoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/ByteWriter.h"

namespace png_decoder_test {

using gfx::PixelFormat;
using imagetest::PngPicture;
using kit::ImageSource;
using kit::KitImageLoader;
using kit::LoadedImage;

namespace {

constexpr PixelFormat kAlphaFormat = PixelFormat::A8;

bool Load(const std::vector<uint8_t>& bytes, LoadedImage& out) {
    const ImageSource source(bytes.data(), bytes.size());
    return KitImageLoader::Load(source, PixelFormat::RGB565, &kAlphaFormat, 0, 0, out);
}

// A chunk with its length and CRC.
void Chunk(testsupport::ByteWriter& w, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
    w.U8(data.size() >> 24).U8(data.size() >> 16).U8(data.size() >> 8).U8(data.size()).Bytes(body);
    w.U8(crc >> 24).U8(crc >> 16).U8(crc >> 8).U8(crc);
}

std::vector<uint8_t> HeaderOnlyPng(uint32_t width, uint32_t height) {
    testsupport::ByteWriter w;
    w.U8(0x89).Str("PNG\r\n").U8(0x1A).U8('\n');
    std::vector<uint8_t> ihdr = {static_cast<uint8_t>(width >> 24), static_cast<uint8_t>(width >> 16),
                                 static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width),
                                 static_cast<uint8_t>(height >> 24), static_cast<uint8_t>(height >> 16),
                                 static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height), 8, 2, 0, 0, 0};
    Chunk(w, "IHDR", ihdr);
    Chunk(w, "IEND", {});
    return w.Data();
}

}  // namespace

TEST(PngDecoderTest, EveryColourTypeDecodesTo565WithAlphaExactlyWhenPresent) {
    struct Case {
        const char* name;
        PngPicture picture;
        std::vector<uint32_t> colours;  // expected 0x00RRGGBB of the 2 x 1 pixels
        std::vector<int> alpha;         // expected alpha, empty: no alpha bitmap
    };
    const Case cases[] = {
        {"rgb", {2, 1, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 0, 255}, {}, {}}, {0xFF0000, 0x0000FF}, {}},
        {"rgba", {2, 1, PNG_COLOR_TYPE_RGBA, 8, {0, 255, 0, 255, 8, 4, 8, 128}, {}, {}}, {0x00FF00, 0x080408}, {255, 128}},
        {"grey", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 200}, {}, {}}, {0x000000, 0xC8C8C8}, {}},
        {"grey alpha", {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {255, 0, 100, 255}, {}, {}}, {0xFFFFFF, 0x646464}, {0, 255}},
        {"palette", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {0x102030, 0xF0E0D0}, {}}, {0xF0E0D0, 0x102030}, {}},
        {"palette trns", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {0x102030, 0xF0E0D0}, {0}}, {0xF0E0D0, 0x102030}, {255, 0}},
        {"16-bit rgb", {2, 1, PNG_COLOR_TYPE_RGB, 16, {0xFF, 0xFF, 0x80, 0x00, 0, 0, 0x12, 0x34, 0, 0, 0xFF, 0xFF}, {}, {}},
         {0xFF8000, 0x1200FF}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = imagetest::EncodePng(c.picture);
        ASSERT_FALSE(file.empty()) << c.name;
        LoadedImage img;
        ASSERT_TRUE(Load(file, img)) << c.name;
        ASSERT_EQ(img.image->Format(), PixelFormat::RGB565);
        ASSERT_EQ(img.image->Width(), 2);
        for (int x = 0; x < 2; ++x) {
            const uint32_t rgb = c.colours[static_cast<size_t>(x)];
            // Transparent pixels may carry any colour.
            if (!c.alpha.empty() && c.alpha[static_cast<size_t>(x)] == 0) continue;
            EXPECT_EQ(img.image->Pixels().GetPixel(x, 0), img.image->MakeColour(rgb)) << c.name << " pixel " << x;
        }
        ASSERT_EQ(img.alpha != nullptr, !c.alpha.empty()) << c.name;
        if (img.alpha) {
            EXPECT_EQ(img.alpha->Format(), PixelFormat::A8);
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(static_cast<int>(img.alpha->Pixels().GetPixel(x, 0)), c.alpha[static_cast<size_t>(x)]) << c.name;
        }
    }
}

TEST(PngDecoderTest, OwnSizeOrAskedSize) {
    PngPicture picture{4, 2, PNG_COLOR_TYPE_GRAY, 8, {10, 20, 30, 40, 50, 60, 70, 80}, {}, {}};
    const std::vector<uint8_t> file = imagetest::EncodePng(picture);
    const ImageSource source(file.data(), file.size());
    LoadedImage img;
    ASSERT_TRUE(KitImageLoader::Load(source, PixelFormat::A8, nullptr, 8, 4, img));
    EXPECT_EQ(img.image->Width(), 8);
    EXPECT_EQ(img.image->Pixels().GetPixel(7, 3), 80u);
    EXPECT_EQ(img.image->Pixels().GetPixel(2, 1), 20u);
    EXPECT_FALSE(img.alpha);
}

TEST(PngDecoderTest, CutFilesAndHugeHeadersAreNoImage) {
    PngPicture picture{9, 7, PNG_COLOR_TYPE_RGB_ALPHA, 8, std::vector<uint8_t>(9 * 7 * 4, 0), {}, {}};
    for (size_t i = 0; i < picture.rows.size(); ++i) picture.rows[i] = static_cast<uint8_t>(i * 37);
    const std::vector<uint8_t> file = imagetest::EncodePng(picture);
    for (size_t n = 0; n < file.size(); n += 7) {
        const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<ptrdiff_t>(n));
        LoadedImage img;
        EXPECT_FALSE(Load(cut, img)) << n;
        EXPECT_FALSE(img.image);
    }
    for (auto [w, h] : {std::pair<uint32_t, uint32_t>{100000, 100000}, {8193, 1}, {8192, 8192}, {0, 5}}) {
        LoadedImage img;
        EXPECT_FALSE(Load(HeaderOnlyPng(w, h), img)) << w << "x" << h;
    }
    // The header alone of an allowed size still has no pixels.
    LoadedImage img;
    EXPECT_FALSE(Load(HeaderOnlyPng(8192, 4096), img));
}

}  // namespace png_decoder_test
