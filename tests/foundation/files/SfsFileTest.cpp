// The file interface over the archive file system: archive entries and plain files.
#include "foundation/files/SfsFile.h"
#include "foundation/files/DataFileSelectors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/files/Win32File.h"
#include "foundation/sfs/SfsArchiveRegistry.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace {

// Selectors of IDataFile::Open.

const std::wstring kArchive = L"\\Card\\maps.sfs";

class SfsFileTest : public SfsFixture {
protected:
    SfsFileTest() {
        EXPECT_TRUE(WriteAndMount(kArchive, SfsArchiveWriter().AddFile("Europe\\roads.dat", data_).Build(), L"\\Card"));
    }
    const std::vector<uint8_t> data_ = SfsSampleText(70000, 11);
};

TEST_F(SfsFileTest, ReadsAnEntryThroughTheInterface) {
    std::unique_ptr<IDataFile> file = std::make_unique<SfsFile>();
    EXPECT_FALSE(file->IsOpen());
    ASSERT_TRUE(file->Open(L"\\CARD\\europe\\Roads.dat", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
    EXPECT_TRUE(file->IsOpen());

    EXPECT_EQ(file->Seek(40000, 0), 40000u);
    // The size query puts the position back.
    EXPECT_EQ(file->GetSize(), data_.size());
    EXPECT_EQ(file->Seek(0, 1), 40000u);
    std::vector<uint8_t> piece(100);
    EXPECT_EQ(file->Read(piece.data(), 100), 100u);
    EXPECT_EQ(piece, std::vector<uint8_t>(data_.begin() + 40000, data_.begin() + 40100));

    // Any origin other than 1 and 2 counts from the beginning.
    EXPECT_EQ(file->Seek(10, 7), 10u);
    EXPECT_EQ(file->Seek(-10, 2), data_.size() - 10);
    EXPECT_EQ(file->Read(piece.data(), 100), 10u);
    // At the end: nothing, and still open.
    EXPECT_EQ(file->Read(piece.data(), 100), 0u);
    EXPECT_TRUE(file->IsOpen());

    // Beyond the entry: refused, position kept.
    const uint32_t end = static_cast<uint32_t>(data_.size());
    EXPECT_EQ(file->Seek(static_cast<int32_t>(end), 0), end);
    EXPECT_EQ(file->Seek(1, 1), kDataFileSeekFailed);
    EXPECT_EQ(LastError(), kSfsErrSeek);
    EXPECT_EQ(file->Seek(0, 1), end);

    // Entries have a fixed size.
    EXPECT_FALSE(file->SetSize(10));
    EXPECT_EQ(file->GetSize(), data_.size());

    EXPECT_TRUE(file->Close());
    EXPECT_FALSE(file->IsOpen());
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(file->Read(piece.data(), 100), 0u);
    EXPECT_EQ(file->GetSize(), kDataFileSizeFailed);
}

TEST_F(SfsFileTest, FailedOpensLeaveTheObjectClosed) {
    SfsFile file;
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\missing.dat", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(LastError(), kSfsErrOpen);
    // Archive entries only open existing.
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareRead, kSelCreateAlways, 0));
    EXPECT_EQ(LastError(), kSfsErrFileNotCreate);
    // Selectors outside their tables.
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\roads.dat", 3, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, 4, kSelOpenExisting, 0));
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareRead, 4, 0));
    EXPECT_FALSE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareRead, kSelOpenExisting, 3));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

TEST_F(SfsFileTest, ShareSelectorThreeAlsoSharesDeleting) {
    SfsFile file;
    ASSERT_TRUE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareAll, kSelOpenExisting, 0));
    // The entry recorded share mode 7: an open with 3 differs, one with 7 matches.
    EXPECT_EQ(SFS_OpenFile(L"\\Card\\Europe\\roads.dat", platform::kGenericRead, 3, nullptr, 3, 0, nullptr),
              kSfsInvalidHandle);
    platform::Handle h = SFS_OpenFile(L"\\Card\\Europe\\roads.dat", platform::kGenericRead, 7, nullptr, 3, 0, nullptr);
    EXPECT_NE(h, kSfsInvalidHandle);
    SFS_Close(h);
}

TEST_F(SfsFileTest, TheDestructorClosesTheHandle) {
    {
        SfsFile file;
        ASSERT_TRUE(file.Open(L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareRead, kSelOpenExisting, 0));
        EXPECT_FALSE(SFS_Unmount(L"\\Card"));
    }
    EXPECT_TRUE(SFS_Unmount(L"\\Card"));
}

TEST_F(SfsFileTest, BareHandleOperations) {
    platform::Handle h = kSfsInvalidHandle;
    EXPECT_TRUE(SfsFile::CloseHandle(h));
    EXPECT_EQ(h, kSfsInvalidHandle);
    EXPECT_EQ(SfsFile::GetSize(h), kDataFileSizeFailed);

    ASSERT_TRUE(SfsFile::OpenHandle(h, L"\\Card\\Europe\\roads.dat", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    ASSERT_EQ(SfsFile::SeekHandle(h, 123, 5), 123u);  // an unknown origin seeks from the start
    EXPECT_EQ(SfsFile::GetSize(h), data_.size());
    EXPECT_EQ(SfsFile::SeekHandle(h, 0, 1), 123u);
    uint8_t bytes[4] = {};
    EXPECT_EQ(SfsFile::ReadHandle(h, bytes, 4), 4u);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), std::vector<uint8_t>(data_.begin() + 123, data_.begin() + 127));
    EXPECT_EQ(SfsFile::SeekHandle(h, -4, 2), data_.size() - 4);
    EXPECT_EQ(SfsFile::ReadHandle(h, bytes, 8), 4u);  // only what is there
    EXPECT_TRUE(SfsFile::CloseHandle(h));
    EXPECT_EQ(h, kSfsInvalidHandle);

    // A failed open stores the invalid handle.
    platform::Handle failed = nullptr;
    EXPECT_FALSE(SfsFile::OpenHandle(failed, L"\\Card\\none", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_EQ(failed, kSfsInvalidHandle);
}

TEST_F(SfsFileTest, PlainFilesBehindTheSameInterface) {
    SfsFile file;
    ASSERT_TRUE(file.Open(L"\\Card\\log.txt", kSelReadWrite, 0, kSelCreateAlways, 0));
    EXPECT_EQ(file.Write("0123456789", 10), 10u);
    EXPECT_EQ(file.GetSize(), 10u);
    EXPECT_EQ(file.Seek(0, 1), 10u);
    // Plain files may be positioned beyond their end.
    EXPECT_EQ(file.Seek(100, 0), 100u);
    EXPECT_FALSE(file.SetSize(4));
    EXPECT_TRUE(file.Close());

    Win32File plain;
    ASSERT_TRUE(plain.Open(L"\\Card\\log.txt", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_EQ(plain.GetSize(), 10u);
}

TEST_F(SfsFileTest, WritesStopAtTheEntryEnd) {
    ASSERT_TRUE(SFS_Unmount(L"\\Card"));
    ASSERT_TRUE(MountAt(kArchive, L"\\Card", platform::kGenericRead | platform::kGenericWrite));
    SfsFile file;
    ASSERT_TRUE(file.Open(L"\\Card\\Europe\\roads.dat", kSelReadWrite, 0, kSelOpenExisting, 0));
    EXPECT_EQ(file.Seek(-4, 2), data_.size() - 4);
    EXPECT_EQ(file.Write("ABCDEFGH", 8), 4u);
    EXPECT_EQ(file.Write("ABCDEFGH", 8), 0u);
    EXPECT_EQ(file.GetSize(), data_.size());
    EXPECT_EQ(file.Seek(-4, 2), data_.size() - 4);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, 8), 4u);
    EXPECT_EQ(std::string(tail, 4), "ABCD");

    EXPECT_TRUE(file.Close());
}

// Before any module guard exists the archive file system is not set up.
TEST(SfsFileWithoutFileSystem, OpenFailsAtOnce) {
    ASSERT_EQ(SfsArchiveRegistry::Instance(), nullptr) << "a module guard outlives its test";
    TempDeviceRoot root;
    root.WriteFile(L"\\plain.txt", std::string("plain"));
    ClearThreadErrorInfo();
    SfsFile file;
    EXPECT_FALSE(file.Open(L"\\plain.txt", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());
    // Nothing was asked of the file system, so nothing was recorded.
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    platform::Handle h = kSfsInvalidHandle;
    EXPECT_FALSE(SfsFile::OpenHandle(h, L"\\plain.txt", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_EQ(h, kSfsInvalidHandle);
}

}  // namespace
