/*
 * Checks the ways an image reaches a kit bitmap: through a decoder supplied by the program, from a
 * file path, from a path inside an archive, and from raw bytes. A recording decoder and a fake
 * archive reader log the calls made on them, so the tests can check order and number of calls as
 * well as pixels. The archive reader is registered globally on the loader, so the test that sets
 * it must also clear it.
 */
#include "platform/kit/KitImageLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/ImageDecoder.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/TempDeviceRoot.h"

using gfx::PixelFormat;
using namespace kit;

namespace {

// A program decoder that records what it is asked and paints through the bitmap's own
// colour operation.
class RecordingDecoder final : public ImageDecoder {
public:
    int32_t GetWidth() override { calls += "width "; return 3; }
    int32_t GetHeight() override { calls += "height "; return 2; }
    bool HasAlpha() override { calls += "alpha "; return false; }
    bool Decode(KitBitmap& bitmap) override {
        calls += "decode ";
        KitLock lock;
        // The lock supplies the size to paint, and the colour comes from the bitmap's own
        // MakeColour, so one decoder serves each format under test.
        if (!bitmap.Lock(lock)) return false;
        for (int32_t y = 0; y < lock.height; ++y)
            for (int32_t x = 0; x < lock.width; ++x) bitmap.Pixels().SetPixel(x, y, bitmap.MakeColour(200, 100, 40));
        bitmap.Unlock();
        return true;
    }
    std::string calls;
};

// Two unlike pixels in one row: the file test reads the white one at x = 1, the archive test the
// dark one at x = 0.
std::vector<uint8_t> TinyBmp() {
    testsupport::BmpImage img;
    img.width = 2;
    img.height = 1;
    img.pixels = {0x102030, 0xFFFFFF};
    return testsupport::WriteBmp(img);
}

class FakeArchive final : public ImageFileReader {
public:
    bool ReadWhole(const std::wstring& path, std::vector<uint8_t>& out) override {
        // Logged before the path is compared, so a request for a wrong path would count too.
        asked.push_back(path);
        if (path != L"\\Card\\Inside.sfs\\Icon.bmp") return false;
        out = TinyBmp();
        return true;
    }
    std::vector<std::wstring> asked;
};

}  // namespace

TEST(KitImageLoaderTest, ProgramDecoderIsAskedInOrderAndWritesTheBitmapsFormat) {
    struct Case {
        PixelFormat format;
        uint32_t expected;
    };
    // One colour in three formats: XRGB keeps the bytes 200, 100, 40 as C8, 64, 28, and A8 holds
    // the grey (200 + 2 * 100 + 40) / 4 = 110.
    const Case cases[] = {{PixelFormat::XRGB8888, 0xC86428}, {PixelFormat::A8, (200 + 200 + 40) / 4},
                          {PixelFormat::RGB565, gfx::Pack565(200, 100, 40)}};
    for (const Case& c : cases) {
        RecordingDecoder decoder;
        auto bitmap = KitImageLoader::LoadWithDecoder(decoder, c.format);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(decoder.calls, "height width decode alpha ");
        EXPECT_EQ(bitmap->Format(), c.format);
        EXPECT_EQ(bitmap->Pixels().GetPixel(2, 1), c.expected);
    }
}

TEST(KitImageLoaderTest, LoadFileFindsAWindows1252PathInAnyCase) {
    TempDeviceRoot root;
    // Stored with a capital umlaut and looked up with a small one, so case folding has to reach
    // beyond ASCII.
    root.WriteFile(L"\\Card\\Bilder\\\u00C4rger.bmp", TinyBmp());
    LoadedImage img;
    // "\CARD\bilder\äRGER.BMP" in Windows-1252.
    ASSERT_TRUE(KitImageLoader::LoadFile("\\CARD\\bilder\\\xE4RGER.BMP", PixelFormat::RGB565, nullptr, img));
    EXPECT_EQ(img.image->Pixels().GetPixel(1, 0), 0xFFFFu);
    EXPECT_FALSE(KitImageLoader::LoadFile("\\Card\\Bilder\\Missing.bmp", PixelFormat::RGB565, nullptr, img));
    // The same img held the picture from the successful load, so a failed load has to empty it.
    EXPECT_FALSE(img.image);
}

TEST(KitImageLoaderTest, FilesInsideArchivesComeThroughTheRegisteredReader) {
    TempDeviceRoot root;
    FakeArchive archive;
    KitImageLoader::SetArchiveReader(&archive);
    LoadedImage img;
    const bool loaded = KitImageLoader::LoadFile("\\Card\\Inside.sfs\\Icon.bmp", PixelFormat::RGB565, nullptr, img);
    // Cleared before the first ASSERT, which would leave the function early and keep a pointer to
    // the local archive registered.
    KitImageLoader::SetArchiveReader(nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(img.image->Pixels().GetPixel(0, 0), gfx::Pack565(0x10, 0x20, 0x30));
    EXPECT_EQ(archive.asked.size(), 1u);
}

TEST(KitImageLoaderTest, UnknownBytesAreNoImage) {
    // No bytes, a lone first letter of a BMP signature, a GIF signature cut short, and nine bytes
    // of no known format.
    const std::vector<std::vector<uint8_t>> inputs = {{}, {'B'}, {'G', 'I', 'F', '8', '9'}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (const auto& bytes : inputs) {
        const ImageSource source(bytes.data(), bytes.size());
        LoadedImage img;
        EXPECT_FALSE(KitImageLoader::Load(source, PixelFormat::RGB565, nullptr, 0, 0, img));
        EXPECT_FALSE(KitImageLoader::OpenDecoder(source));
    }
}
