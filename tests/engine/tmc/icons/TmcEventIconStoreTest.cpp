/*
 * Checks the event icon store against a temporary device folder with tiny BMP headers in place of
 * real icons. The store is a single shared instance that fills the shared bitmap cache from its
 * folder and then serves icons by file name. The fixture plugs an image reader into that cache
 * that logs each path, which lets a test tell an icon served from memory from one read again, and
 * a refused name from a failed read.
 */
#include "engine/tmc/icons/TmcEventIconStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/icons/IconBitmapCache.h"
#include "foundation/util/ByteReader.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// The header fields of a BMP that the reader below looks at: "BM", then the width at 18
// and the height at 22.
std::vector<uint8_t> Bitmap(int32_t width, int32_t height) {
    testsupport::ByteWriter w;
    // Two letters and four 32-bit values put the width at 2 + 4 * 4 = 18 and the height at 22. No
    // pixels follow; the size is all that gets read.
    w.Str("BM").U32(54).U32(0).U32(54).U32(40).I32(width).I32(height).PadTo(54);
    return w.Data();
}

// Stands in for the drawing kit's image reader: takes the size from the BMP header and
// remembers every path it was asked for.
class HeaderReader : public IIconImageReader {
public:
    bool ReadImage(const std::string& path, IconImage& out) override {
        // Noted before the file is opened, so that failed attempts count too: an empty list proves
        // that nothing was even tried.
        paths.push_back(path);
        auto file = platform::File::Open(platform::Cp1252ToWide(path), platform::kGenericRead, platform::kShareRead,
                                         platform::Creation::OpenExisting);
        if (!file) return false;
        uint8_t header[54] = {};
        uint32_t got = 0;
        if (!file->Read(header, sizeof header, &got)) return false;
        // Takes the number of bytes really read, so that the zeros behind a short file are not
        // mistaken for its header.
        ByteReader reader(header, got);
        uint16_t magic = 0;
        int32_t width = 0, height = 0;
        // 0x4D42 is "BM" read as a little-endian number. The output is filled after all checks
        // have passed, so a refused file leaves it untouched.
        if (!reader.ReadU16LE(magic) || magic != 0x4D42 || !reader.Seek(18) || !reader.ReadI32LE(width) ||
            !reader.ReadI32LE(height)) {
            return false;
        }
        out.width = width;
        out.height = height;
        return true;
    }
    std::vector<std::string> paths;
};

// Store and cache are shared by the whole process, so the fixture removes the store both before
// and after a test and takes its reader out of the cache at the end.
class TmcEventIconStoreTest : public ::testing::Test {
protected:
    TmcEventIconStoreTest() {
        TmcEventIconStore::DestroyInstance();
        IconBitmapCache::Instance().SetImageReader(reader);
        root.WriteFile(L"\\Program\\TMC\\Icons\\jam.bmp", Bitmap(24, 20));
        root.WriteFile(L"\\Program\\TMC\\Icons\\closed.bmp", Bitmap(32, 32));
        // Lies one level above the icon folder, where "..\\x.bmp" points. The file exists, so
        // refusing that name cannot be put down to a missing file.
        root.WriteFile(L"\\Program\\TMC\\x.bmp", Bitmap(1, 1));
    }
    ~TmcEventIconStoreTest() override {
        TmcEventIconStore::DestroyInstance();
        IconBitmapCache::Instance().SetImageReader(nullptr);
    }

    TempDeviceRoot root;
    std::shared_ptr<HeaderReader> reader = std::make_shared<HeaderReader>();
};

TEST_F(TmcEventIconStoreTest, CreatedFilledAndDisabled) {
    EXPECT_EQ(TmcEventIconStore::GetInstance(), nullptr);
    TmcEventIconStore& store = TmcEventIconStore::CreateInstance();
    EXPECT_EQ(TmcEventIconStore::GetInstance(), &store);
    EXPECT_EQ(&TmcEventIconStore::CreateInstance(), &store);
    EXPECT_FALSE(store.Get(L"jam.bmp"));  // no folder yet

    store.SetFolder(L"\\Program\\TMC\\Icons");
    // Setting the folder already loads both icons; x.bmp outside it is not counted.
    EXPECT_EQ(IconBitmapCache::Instance().Size(), 2u);
    const size_t preloaded = reader->paths.size();
    const CountedPtr<IconBitmap> jam = store.Get(L"jam.bmp");
    ASSERT_TRUE(jam);
    EXPECT_EQ(jam->image.width, 24);
    EXPECT_EQ(reader->paths.size(), preloaded);  // from the cache
    EXPECT_FALSE(store.Get(L"missing.bmp"));

    // An empty folder switches the store off, even for an icon it has just served.
    store.SetFolder(L"");
    EXPECT_FALSE(store.Get(L"jam.bmp"));
}

TEST_F(TmcEventIconStoreTest, NamesThatLeaveTheFolderOpenNothing) {
    TmcEventIconStore& store = TmcEventIconStore::CreateInstance();
    store.SetFolder(L"\\Program\\TMC\\Icons\\");
    // Setting the folder has filled the list by preloading; from here on, an entry would mean that
    // one of the names below was tried.
    reader->paths.clear();
    // The last name has 61 + 4 = 65 characters, one too many; the 64 characters of the name
    // checked at the end are still accepted.
    const std::wstring names[] = {L"..\\x.bmp", L"a\\b.bmp", L"../x.bmp", L"..", L"",
                                  std::wstring(61, L'a') + L".bmp"};
    for (const std::wstring& name : names) EXPECT_FALSE(store.Get(name)) << platform::WideToUtf8(name);
    EXPECT_TRUE(reader->paths.empty());
    EXPECT_TRUE(TmcEventIconStore::IsSafeName(std::wstring(60, L'a') + L".bmp"));
}

}  // namespace
