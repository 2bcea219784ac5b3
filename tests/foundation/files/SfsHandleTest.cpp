// The single-file archive handle: open, read, seek and size over entries and plain files.
#include "foundation/files/SfsHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/sfs/SfsArchiveRegistry.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

class SfsHandleTest : public SfsFixture {
protected:
    SfsHandleTest() {
        EXPECT_TRUE(WriteAndMount(L"\\Card\\poi.sfs",
                                  SfsArchiveWriter().AddFile("a.txt", "alpha").AddFile("b.txt", data_).Build(),
                                  L"\\Card"));
    }
    const std::vector<uint8_t> data_ = SfsSampleText(5000, 3);
};

TEST_F(SfsHandleTest, ReadsSeeksAndSizesAnEntry) {
    std::unique_ptr<SfsHandle> file = SfsHandle::Create();
    EXPECT_FALSE(file->IsOpen());
    EXPECT_EQ(file->Read(nullptr, 0), 0u);
    ASSERT_TRUE(file->Open(L"\\Card\\B.TXT"));
    EXPECT_TRUE(file->IsOpen());
    EXPECT_EQ(file->Seek(4000), 4000u);
    EXPECT_EQ(file->GetSize(), data_.size());
    std::vector<uint8_t> piece(2000);
    EXPECT_EQ(file->Read(piece.data(), 2000), 1000u);  // only what is left after the kept position
    EXPECT_EQ(std::vector<uint8_t>(piece.begin(), piece.begin() + 1000),
              std::vector<uint8_t>(data_.begin() + 4000, data_.end()));
    EXPECT_TRUE(file->Close());
    EXPECT_FALSE(file->IsOpen());
    EXPECT_TRUE(file->Close());
}

TEST_F(SfsHandleTest, OpeningAnotherFileReleasesTheFirst) {
    SfsHandle file;
    ASSERT_TRUE(file.Open(L"\\Card\\a.txt"));
    ASSERT_TRUE(file.Open(L"\\Card\\b.txt"));
    EXPECT_FALSE(file.Open(L"\\Card\\missing.txt"));
    EXPECT_FALSE(file.IsOpen());
    // No handle of the first two files was left behind to keep the archive mounted.
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

TEST_F(SfsHandleTest, DestroyingClosesTheFile) {
    {
        std::unique_ptr<SfsHandle> file = SfsHandle::Create();
        ASSERT_TRUE(file->Open(L"\\Card\\a.txt"));
        EXPECT_FALSE(SFS_Unmount(L"\\Card"));
    }
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

TEST(SfsHandleWithoutFileSystem, OpenFailsAndStaysClosed) {
    ASSERT_EQ(SfsArchiveRegistry::Instance(), nullptr) << "a module guard outlives its test";
    TempDeviceRoot root;
    root.WriteFile(L"\\plain.txt", std::string("plain"));
    SfsHandle file;
    EXPECT_FALSE(file.Open(L"\\plain.txt"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());
}

}  // namespace
