// Replays a small corpus through the body of the image decoders' fuzz entries: good files
// from the writers, then each cut short and with bytes flipped through its headers. The
// body aborts on anything that breaks a decoder; the sanitizers catch the rest.
#include <gtest/gtest.h>
#include <png.h>

#include "fuzz/ImageDecoderFuzz.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/BmpWriter.h"

namespace {

std::vector<std::vector<uint8_t>> Mutations(const std::vector<uint8_t>& good) {
    std::vector<std::vector<uint8_t>> corpus = {good, {}};
    for (size_t n = 1; n < good.size(); n += 1 + good.size() / 24)
        corpus.emplace_back(good.begin(), good.begin() + static_cast<ptrdiff_t>(n));
    for (size_t at = 0; at < std::min<size_t>(good.size(), 80); ++at)
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x80}}) {
            std::vector<uint8_t> bad = good;
            bad[at] = value;
            corpus.push_back(bad);
        }
    return corpus;
}

void Replay(FuzzedImage kind, const std::vector<uint8_t>& good) {
    for (const auto& input : Mutations(good)) ASSERT_EQ(FuzzImageDecoder(kind, input.data(), input.size()), 0);
}

}  // namespace

TEST(ImageDecoderFuzzCorpusTest, EveryDecoderSurvivesItsCorpus) {
    imagetest::PngPicture png{3, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 2, 1, 0}, {0xFF0000, 0x00FF00, 0x0000FF}, {0, 128}};
    Replay(FuzzedImage::Png, imagetest::EncodePng(png));

    testsupport::BmpImage bmp;
    bmp.width = 3;
    bmp.height = 2;
    bmp.bits = 4;
    bmp.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    bmp.coloursUsed = 3;
    bmp.pixels = {0, 1, 2, 2, 1, 0};
    Replay(FuzzedImage::Bmp, testsupport::WriteBmp(bmp));

    std::vector<uint8_t> rgb(8 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 13);
    Replay(FuzzedImage::Jpeg, imagetest::EncodeJpeg(8, 8, rgb, false));
    Replay(FuzzedImage::Jpeg, imagetest::EncodeJpeg(8, 8, rgb, true));

    Replay(FuzzedImage::Gif, imagetest::EncodeGif(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0}, {0, 1, 2, 3, 1, 0}, 3));
}
