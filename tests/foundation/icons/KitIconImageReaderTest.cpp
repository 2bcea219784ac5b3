// Icon pictures through the drawing kit: pixels as 0xRRGGBB, the key colour of a BMP picture
// as its mask, and files that are no picture refused.
#include "foundation/icons/KitIconImageReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/BmpWriter.h"

namespace kiticonreadertest {

constexpr uint32_t kRedPixel = 0xFF0000;

std::vector<uint8_t> OneRowBmp(std::vector<uint32_t> pixels) {
    testsupport::BmpImage image;
    image.width = static_cast<int32_t>(pixels.size());
    image.height = 1;
    image.pixels = std::move(pixels);
    return testsupport::WriteBmp(image);
}

TEST(KitIconImageReader, TheKeyColourOfABmpBecomesItsMask) {
    TempDeviceRoot root;
    struct Case {
        const char* name;
        std::vector<uint32_t> pixels;
        std::vector<uint8_t> mask;
    };
    const Case cases[] = {
        {"keyed.bmp", {kBmpKeyColour, kRedPixel, kBmpKeyColour}, {0, 255, 0}},
        {"plain.bmp", {kRedPixel, 0x808080, kRedPixel}, {}},  // no key: the bitmap gets the cache's colour key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = OneRowBmp(c.pixels);
        root.WriteLinuxFile(c.name, std::string(bytes.begin(), bytes.end()));
        IconImage image;
        KitIconImageReader reader;
        ASSERT_TRUE(reader.ReadImage(std::string("\\") + c.name, image));
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.pixels, c.pixels);
        EXPECT_EQ(image.mask, c.mask);
    }
}

TEST(KitIconImageReader, RefusesWhatIsNoPicture) {
    TempDeviceRoot root;
    root.WriteLinuxFile("junk.bmp", "BM but nothing after it");
    root.WriteLinuxFile("empty.bmp", "");
    KitIconImageReader reader;
    IconImage image;
    for (const char* path : {"\\junk.bmp", "\\empty.bmp", "\\missing.bmp"}) {
        EXPECT_FALSE(reader.ReadImage(path, image)) << path;
    }
}

}  // namespace kiticonreadertest
