/*
 * Checks a cache of icon bitmaps that reads a whole folder as soon as the folder is set, and loads
 * later names when they are asked for. The fixture writes small files under a temporary device
 * root and puts a fake reader behind the cache, which logs the paths it is asked for; the length
 * of that log shows what was read and what came from memory. The cache is one shared instance, so
 * reader and folder have to be set up before a test and cleared after it.
 */
#include "foundation/icons/IconBitmapCache.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// Reads any existing file whose name does not contain "bad"; files with "mask" come with a mask.
class FakeReader : public IIconImageReader {
public:
    bool ReadImage(const std::string& path, IconImage& out) override {
        // Logged before the checks, so failed reads count too: the folder test sees three paths
        // for two cached bitmaps.
        paths.push_back(path);
        if (path.find("bad") != std::string::npos || !platform::FileExists(platform::Cp1252ToWide(path))) return false;
        out.width = 1;
        out.height = 1;
        out.pixels = {0x123456};
        if (path.find("mask") != std::string::npos) out.mask = {255};
        return true;
    }
    std::vector<std::string> paths;
};

class IconBitmapCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        reader = std::make_shared<FakeReader>();
        // The reader has to be in place before a test sets the folder, because setting it loads
        // the files at once.
        cache.SetImageReader(reader);
        root.WriteLinuxFile("icons/a.bmp", "a");
        root.WriteLinuxFile("icons/mask.bmp", "m");
        root.WriteLinuxFile("icons/bad.bmp", "b");
        root.WriteLinuxFile("icons/readme.txt", "t");
        root.WriteLinuxFile("icons/sub.bmp/inner.bmp", "a folder named like a bitmap");
    }
    void TearDown() override {
        // The cache outlives the fixture. An empty folder name disables it again, so no bitmaps or
        // paths of this test reach the next one.
        cache.SetFolder(L"");
        cache.SetImageReader(nullptr);
    }
    TempDeviceRoot root;
    std::shared_ptr<FakeReader> reader;
    IconBitmapCache& cache = IconBitmapCache::Instance();
};

TEST_F(IconBitmapCacheTest, FolderLoadsEveryBitmapFile) {
    // The trailing backslash matters: paths are the folder followed by the name, as in
    // \icons\late.bmp below.
    cache.SetFolder(L"\\icons\\");
    EXPECT_EQ(cache.Size(), 2u);  // a.bmp and mask.bmp; bad.bmp fails, the folder is skipped
    EXPECT_EQ(reader->paths.size(), 3u);
    const auto a = cache.Get(L"a.bmp");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->hasMask);
    EXPECT_EQ(a->colourKey, 0xCFFFF1u);
    const auto m = cache.Get(L"mask.bmp");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->hasMask);
    EXPECT_EQ(reader->paths.size(), 3u);  // both came from the cache
    EXPECT_FALSE(cache.Get(L"bad.bmp"));
}

TEST_F(IconBitmapCacheTest, GetLoadsMissingNamesAndKeepsThem) {
    cache.SetFolder(L"\\icons\\");
    // Written after the folder was read, so Get has to load it; the count then rises from 2 to 3.
    root.WriteLinuxFile("icons/late.bmp", "l");
    ASSERT_TRUE(cache.Get(L"late.bmp"));
    EXPECT_EQ(reader->paths.back(), "\\icons\\late.bmp");
    EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(IconBitmapCacheTest, DisabledOrWithoutSurfaceGivesNull) {
    EXPECT_FALSE(cache.Get(L"a.bmp"));  // no folder set: disabled
    // The reader goes first, so that setting the folder finds nothing to read with and the cache
    // stays empty.
    cache.SetImageReader(nullptr);
    cache.SetFolder(L"\\icons\\");
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_FALSE(cache.Get(L"a.bmp"));
    EXPECT_FALSE(cache.LoadBitmapFile(L"\\icons\\a.bmp"));
}

TEST_F(IconBitmapCacheTest, ChangingTheFolderEmptiesTheCache) {
    cache.SetFolder(L"\\icons\\");
    ASSERT_EQ(cache.Size(), 2u);
    root.WriteLinuxFile("other/x.bmp", "x");
    cache.SetFolder(L"\\other\\");
    EXPECT_EQ(cache.Size(), 1u);
    // The name was cached under the old folder and does not exist in the new one, so a hit would
    // mean a stale entry.
    EXPECT_FALSE(cache.Get(L"a.bmp"));
}

}  // namespace
