// Profile files read through the archive file layer, inside archives or not.
#include "foundation/profile/DirectProfileFile.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sfs/SfsArchiveRegistry.h"
#include "tests/foundation/profile/ProfileTestFixture.h"

namespace {

class DirectProfileFileTest : public ProfileFixture {};

TEST_F(DirectProfileFileTest, ReadsPlainFilesAndArchiveEntriesAlike) {
    const std::string text = "[ Map ]\r\n;Version=9\r\n  Version = 0x10 \r\nName=Europe\r\n[Other]\r\nName=x\r\n";
    WriteText(L"\\Card\\plain.ini", text);
    ASSERT_TRUE(WriteAndMount(L"\\Card\\Maps\\conf.sfs", SfsArchiveWriter().AddFile("MapInfo.txt", text).Build(),
                              L"\\Card\\Maps"));
    for (const wchar_t* path : {L"\\Card\\plain.ini", L"\\Card\\Maps\\MapInfo.txt"}) {
        DirectProfileFile file(path, L"MAP");
        EXPECT_EQ(file.GetInt(L"version", -1), 16) << path;
        EXPECT_EQ(file.GetString(L"Name", nullptr), L"Europe") << path;
        EXPECT_EQ(file.GetString(L"Missing", L"d"), L"d") << path;
    }
    EXPECT_EQ(DirectProfileFile(L"\\Card\\none.ini", L"Map").GetInt(L"Version", -1), -1);
    EXPECT_EQ(DirectProfileFile(L"\\Card\\plain.ini", L"").GetInt(L"Version", -1), -1);
    EXPECT_EQ(DirectProfileFile(L"", L"Map").GetInt(L"Version", -1), -1);
}

TEST_F(DirectProfileFileTest, LinesEndAtCarriageReturns) {
    // Line feeds alone do not end lines: the 1024-byte block is one line, and its value
    // runs on over the following lines.
    WriteText(L"\\Card\\lf.ini", "[S]\nA=1\nB=2\n");
    EXPECT_EQ(DirectProfileFile(L"\\Card\\lf.ini", L"S").GetString(L"A", L"d"), L"d");
    WriteText(L"\\Card\\lf2.ini", "[S]\r\nA=1\nB=2\n");
    EXPECT_EQ(DirectProfileFile(L"\\Card\\lf2.ini", L"S").GetString(L"A", L"d"), L"1\nB=2");
    // A CR without a line feed ends a line and is stepped over.
    WriteText(L"\\Card\\cr.ini", "[S]\rA=1\rB=2\r");
    EXPECT_EQ(DirectProfileFile(L"\\Card\\cr.ini", L"S").GetString(L"B", L"d"), L"2");
}

// Without the archive file system no file opens.
TEST(DirectProfileFileWithoutFileSystem, FindsNothing) {
    ASSERT_EQ(SfsArchiveRegistry::Instance(), nullptr);
    TempDeviceRoot root;
    root.WriteFile(L"\\a.ini", std::string("[S]\r\nK=1\r\n"));
    EXPECT_EQ(DirectProfileFile(L"\\a.ini", L"S").GetInt(L"K", -1), -1);
}

}  // namespace
