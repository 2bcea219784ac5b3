// The file interface over plain files of the platform.
#include "foundation/files/Win32File.h"
#include "foundation/files/DataFileSelectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDeviceRoot.h"

// Named, so that its helpers do not meet a neighbour's of the same name in a unity batch.
namespace win32_file_test {
namespace {


class Win32FileTest : public ::testing::Test {
protected:
    TempDeviceRoot root_;
};

TEST_F(Win32FileTest, WritesReadsSeeksAndSizes) {
    Win32File file;
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(file.Open(L"\\new.bin", kSelReadWrite, kSelShareNone, kSelCreateAlways, kSelSequential));
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Write("abcdefghij", 10), 10u);
    EXPECT_EQ(file.GetSize(), 10u);

    // Beyond the end is a valid position for a plain file; reading there gives nothing.
    EXPECT_EQ(file.Seek(50, 0), 50u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Seek(-3, 2), 7u);
    EXPECT_EQ(file.Read(buffer, 16), 3u);
    EXPECT_EQ(std::string(buffer, 3), "hij");
    EXPECT_EQ(file.Seek(-2, 1), 8u);
    EXPECT_EQ(file.Seek(4, 9), 4u);  // unknown origin: from the beginning
    EXPECT_EQ(file.Seek(-5, 0), kDataFileSeekFailed);
    EXPECT_EQ(file.Seek(0, 1), 4u);

    EXPECT_TRUE(file.SetSize(4));
    EXPECT_EQ(file.GetSize(), 4u);
    EXPECT_TRUE(file.SetSize(20));
    EXPECT_EQ(file.GetSize(), 20u);
    // Sizes beyond 2 GB reach the platform as a negative distance.
    EXPECT_FALSE(file.SetSize(0x80000000u));
    EXPECT_EQ(file.GetSize(), 20u);

    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());
}

TEST_F(Win32FileTest, ClosedObjectsAnswerWithFailureValues) {
    Win32File file;
    char buffer[4];
    EXPECT_EQ(file.Seek(0, 0), kDataFileSeekFailed);
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.Write(buffer, 4), 0u);
    EXPECT_EQ(file.GetSize(), kDataFileSizeFailed);
    EXPECT_FALSE(file.SetSize(0));
    EXPECT_TRUE(file.Close());
}

TEST_F(Win32FileTest, CreationAndSelectorTables) {
    root_.WriteFile(L"\\exists.txt", std::string("old"));
    Win32File file;
    EXPECT_FALSE(file.Open(L"\\missing.txt", kSelRead, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open(L"\\exists.txt", kSelReadWrite, kSelShareRead, kSelCreateNew, 0));
    EXPECT_FALSE(file.Open(L"\\exists.txt", 3, kSelShareRead, kSelOpenExisting, 0));
    EXPECT_FALSE(file.Open(L"\\exists.txt", kSelRead, 4, kSelOpenExisting, 0));
    EXPECT_FALSE(file.Open(L"\\exists.txt", kSelRead, kSelShareRead, 4, 0));
    EXPECT_FALSE(file.Open(L"\\exists.txt", kSelRead, kSelShareRead, kSelOpenExisting, 3));
    EXPECT_FALSE(file.IsOpen());

    ASSERT_TRUE(file.Open(L"\\EXISTS.TXT", kSelRead, kSelShareRead, kSelOpenAlways, 0));
    EXPECT_EQ(file.GetSize(), 3u);
    // Read-only: writing fails.
    EXPECT_EQ(file.Write("x", 1), 0u);
    file.Close();
    ASSERT_TRUE(file.Open(L"\\created.txt", kSelReadWrite, kSelShareRead, kSelOpenAlways, 0));
    EXPECT_EQ(file.GetSize(), 0u);
}

TEST_F(Win32FileTest, TheOpeningConstructorOpensAtOnce) {
    root_.WriteFile(L"\\Pics\\junction.bin", std::string("pic"));
    Win32File missing(L"\\Pics\\missing.bin", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
    EXPECT_FALSE(missing.IsOpen());
    Win32File file(L"\\Pics\\junction.bin", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
    ASSERT_TRUE(file.IsOpen());
    char bytes[4] = {};
    EXPECT_EQ(file.Read(bytes, 4), 3u);
    EXPECT_EQ(std::string(bytes, 3), "pic");
    // A selector outside its table opens nothing.
    EXPECT_FALSE(Win32File(L"\\Pics\\junction.bin", kSelRead, kSelShareRead, kSelOpenExisting, 3).IsOpen());
}

}  // namespace

}  // namespace win32_file_test
