#include "platform/image/BmpFileDecoder.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/ByteWriter.h"

using gfx::PixelFormat;
using kit::ImageSource;
using kit::KitImageLoader;
using kit::LoadedImage;
using testsupport::BmpImage;

namespace {

constexpr PixelFormat kAlphaFormat = PixelFormat::A8;

// The picture every case stores, 5 x 3 (an odd width), as palette letters:
//   R G B K W
//   W R G B K
//   K W R G B
const char* const kPicture[3] = {"RGBKW", "WRGBK", "KWRGB"};
constexpr uint32_t kPalette[5] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF};

int IndexOf(char c) {
    switch (c) {
        case 'R': return 0;
        case 'G': return 1;
        case 'B': return 2;
        case 'K': return 3;
        default: return 4;
    }
}

// The picture in the case's own pixel values.
BmpImage Picture(uint16_t bits, bool topDown) {
    BmpImage img;
    img.width = 5;
    img.height = topDown ? -3 : 3;
    img.bits = bits;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const int i = IndexOf(kPicture[y][x]);
            const uint32_t rgb = kPalette[i];
            const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            uint32_t v = 0;
            switch (bits) {
                case 1: v = (i == 4) ? 1 : 0; break;  // two colours only: black and white
                case 4: case 8: v = static_cast<uint32_t>(i); break;
                case 16: v = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); break;
                default: v = rgb; break;
            }
            img.pixels.push_back(v);
        }
    if (bits == 1) {
        img.palette = {0x000000, 0xFFFFFF};
    } else if (bits <= 8) {
        img.palette.assign(std::begin(kPalette), std::end(kPalette));
        img.coloursUsed = 5;
    }
    return img;
}

bool Load(const std::vector<uint8_t>& bytes, LoadedImage& out, PixelFormat format = PixelFormat::XRGB8888) {
    const ImageSource source(bytes.data(), bytes.size());
    return KitImageLoader::Load(source, format, &kAlphaFormat, 0, 0, out);
}

void ExpectPicture(const kit::KitBitmap& bitmap, bool twoColours, const std::string& name) {
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            uint32_t expected = kPalette[IndexOf(kPicture[y][x])];
            if (twoColours) expected = kPicture[y][x] == 'W' ? 0xFFFFFF : 0;
            EXPECT_EQ(bitmap.Pixels().GetPixel(x, y), expected) << name << " at " << x << "," << y;
        }
}

}  // namespace

TEST(BmpFileDecoderTest, EveryDepthInBothRowOrders) {
    for (bool topDown : {false, true}) {
        for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
            const std::string name = std::to_string(bits) + (topDown ? " top-down" : " bottom-up");
            LoadedImage img;
            ASSERT_TRUE(Load(testsupport::WriteBmp(Picture(bits, topDown)), img)) << name;
            ASSERT_EQ(img.image->Width(), 5);
            ASSERT_EQ(img.image->Height(), 3);
            ExpectPicture(*img.image, bits == 1, name);
            EXPECT_FALSE(img.alpha) << name;
        }
    }
}

TEST(BmpFileDecoderTest, BitFieldsWithAndWithoutAlpha) {
    // 16 bits as 5-6-5.
    BmpImage rgb565 = Picture(24, false);
    rgb565.bits = 16;
    rgb565.compression = 3;
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    for (uint32_t& v : rgb565.pixels) v = gfx::Pack565(v >> 16, (v >> 8) & 0xFF, v & 0xFF);
    LoadedImage img;
    ASSERT_TRUE(Load(testsupport::WriteBmp(rgb565), img));
    ExpectPicture(*img.image, false, "565");

    // 32 bits in a version 4 header, alpha in the top byte: x sets alpha 50 x.
    BmpImage argb = Picture(32, true);
    argb.compression = 3;
    argb.headerSize = 108;
    argb.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    for (size_t i = 0; i < argb.pixels.size(); ++i) argb.pixels[i] |= static_cast<uint32_t>(50 * (i % 5)) << 24;
    ASSERT_TRUE(Load(testsupport::WriteBmp(argb), img));
    ExpectPicture(*img.image, false, "argb");
    ASSERT_TRUE(img.alpha);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(img.alpha->Pixels().GetPixel(x, 2), static_cast<uint32_t>(50 * x));
}

TEST(BmpFileDecoderTest, BadFilesAreNoImage) {
    const std::vector<uint8_t> good = testsupport::WriteBmp(Picture(4, false));
    struct Case {
        const char* name;
        size_t offset;
        uint32_t value;
    };
    const Case cases[] = {
        {"height INT_MIN", testsupport::kBmpOffsetHeight, static_cast<uint32_t>(INT_MIN)},
        {"height 0", testsupport::kBmpOffsetHeight, 0},
        {"colours used past 2^bits", testsupport::kBmpOffsetColoursUsed, 17},
        {"colour table past the end", testsupport::kBmpOffsetColoursUsed, 16},
        {"run lengths (8)", testsupport::kBmpOffsetCompression, 1},
        {"run lengths (4)", testsupport::kBmpOffsetCompression, 2},
        {"pixel offset past the end", testsupport::kBmpOffsetPixelOffset, 100000},
        {"width past the limit", 18, 8193},
        {"width negative", 18, static_cast<uint32_t>(-5)},
    };
    for (const Case& c : cases) {
        testsupport::ByteWriter w;
        w.Bytes(good);
        w.PatchU32(c.offset, c.value);
        LoadedImage img;
        EXPECT_FALSE(Load(w.Data(), img)) << c.name;
    }
    // An index past a table of 4 colours.
    BmpImage shortTable = Picture(4, false);
    shortTable.palette.resize(4);
    shortTable.coloursUsed = 4;
    LoadedImage img;
    EXPECT_FALSE(Load(testsupport::WriteBmp(shortTable), img));
    // Rows cut short.
    for (size_t n : {good.size() - 1, size_t{60}, size_t{20}, size_t{2}}) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<ptrdiff_t>(n));
        EXPECT_FALSE(Load(cut, img)) << n;
    }
}

TEST(BmpFileDecoderTest, RowsFollowTheBitmapsFormat) {
    LoadedImage img;
    ASSERT_TRUE(Load(testsupport::WriteBmp(Picture(24, false)), img, PixelFormat::RGB565));
    EXPECT_EQ(img.image->Pixels().GetPixel(0, 0), 0xF800u);
    ASSERT_TRUE(Load(testsupport::WriteBmp(Picture(24, false)), img, PixelFormat::A8));
    EXPECT_EQ(img.image->Pixels().GetPixel(1, 0), 127u);  // green: (0 + 2 * 255 + 0) / 4
}
