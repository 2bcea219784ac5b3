#include "platform/image/JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/support/writers/ImageWriters.h"

namespace jpeg_decoder_test {

using gfx::PixelFormat;
using kit::ImageSource;
using kit::KitImageLoader;
using kit::LoadedImage;

namespace {

// 16 x 16 in four flat 8 x 8 quarters, so that compression keeps the colours close.
constexpr uint32_t kQuarters[4] = {0xC83214, 0x1E8C3C, 0x2846B4, 0xF0F0DC};

std::vector<uint8_t> Quarters() {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t c = kQuarters[(y / 8) * 2 + x / 8];
            rgb.push_back(static_cast<uint8_t>(c >> 16));
            rgb.push_back(static_cast<uint8_t>(c >> 8));
            rgb.push_back(static_cast<uint8_t>(c));
        }
    return rgb;
}

bool Load(const std::vector<uint8_t>& bytes, LoadedImage& out) {
    const ImageSource source(bytes.data(), bytes.size());
    const PixelFormat alpha = PixelFormat::A8;
    return KitImageLoader::Load(source, PixelFormat::XRGB8888, &alpha, 0, 0, out);
}

}  // namespace

TEST(JpegDecoderTest, BaselineProgressiveAndGreyWithinSixPerChannel) {
    for (bool progressive : {false, true}) {
        for (bool grey : {false, true}) {
            const std::vector<uint8_t> rgb = Quarters();
            LoadedImage img;
            ASSERT_TRUE(Load(imagetest::EncodeJpeg(16, 16, rgb, progressive, grey), img)) << progressive << grey;
            EXPECT_FALSE(img.alpha);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const uint32_t v = img.image->Pixels().GetPixel(x, y);
                    const uint8_t* want = &rgb[static_cast<size_t>(y * 16 + x) * 3];
                    for (int c = 0; c < 3; ++c) {
                        const int expected = grey ? want[0] : want[c];
                        ASSERT_LE(std::abs(static_cast<int>((v >> (16 - 8 * c)) & 0xFF) - expected), 6)
                            << x << "," << y << " channel " << c << (progressive ? " progressive" : " baseline");
                    }
                }
        }
    }
}

TEST(JpegDecoderTest, CutFilesAreNoImage) {
    for (bool progressive : {false, true}) {
        const std::vector<uint8_t> file = imagetest::EncodeJpeg(16, 16, Quarters(), progressive);
        for (size_t n : {size_t{2}, size_t{40}, file.size() / 2, file.size() - 3}) {
            const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<ptrdiff_t>(n));
            LoadedImage img;
            EXPECT_FALSE(Load(cut, img)) << n << (progressive ? " progressive" : " baseline");
        }
    }
}

}  // namespace jpeg_decoder_test
