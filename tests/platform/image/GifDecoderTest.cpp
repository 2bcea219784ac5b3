#include "platform/image/GifDecoder.h"

#include <gtest/gtest.h>

#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/writers/ImageWriters.h"

namespace gif_decoder_test {

using gfx::PixelFormat;
using kit::ImageSource;
using kit::KitImageLoader;
using kit::LoadedImage;

namespace {

const std::vector<uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0x808000};
// 3 x 2: index 3 is the transparent one when asked.
const std::vector<uint8_t> kIndices = {0, 1, 3, 2, 3, 0};

bool Load(const std::vector<uint8_t>& bytes, LoadedImage& out) {
    const ImageSource source(bytes.data(), bytes.size());
    const PixelFormat alpha = PixelFormat::A8;
    return KitImageLoader::Load(source, PixelFormat::RGB565, &alpha, 0, 0, out);
}

}  // namespace

TEST(GifDecoderTest, FirstFrameAndItsTransparencyAsAlpha) {
    LoadedImage img;
    ASSERT_TRUE(Load(imagetest::EncodeGif(3, 2, kPalette, kIndices, 3), img));
    ASSERT_EQ(img.image->Width(), 3);
    EXPECT_EQ(img.image->Pixels().GetPixel(0, 0), 0xF800u);
    EXPECT_EQ(img.image->Pixels().GetPixel(1, 0), 0x07E0u);
    EXPECT_EQ(img.image->Pixels().GetPixel(0, 1), 0x001Fu);
    ASSERT_TRUE(img.alpha);
    const uint32_t expected[6] = {255, 255, 0, 255, 0, 255};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(img.alpha->Pixels().GetPixel(i % 3, i / 3), expected[i]) << i;

    ASSERT_TRUE(Load(imagetest::EncodeGif(3, 2, kPalette, kIndices, -1), img));
    EXPECT_FALSE(img.alpha);
    EXPECT_EQ(img.image->Pixels().GetPixel(2, 0), img.image->MakeColour(0x808000));
}

TEST(GifDecoderTest, CutFilesAreNoImage) {
    std::vector<uint8_t> indices(40 * 30);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>((i * 7 + i / 40) % 4);
    const std::vector<uint8_t> file = imagetest::EncodeGif(40, 30, kPalette, indices, 3);
    ASSERT_GT(file.size(), 60u);
    for (size_t n : {size_t{3}, size_t{10}, size_t{30}, file.size() / 2, file.size() - 5}) {
        const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<ptrdiff_t>(n));
        LoadedImage img;
        EXPECT_FALSE(Load(cut, img)) << n;
    }
}

}  // namespace gif_decoder_test
