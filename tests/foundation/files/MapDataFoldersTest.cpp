// Whether a folder holds a map installation's data folders.
#include "foundation/files/MapDataFolders.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDeviceRoot.h"

namespace {

TEST(MapDataFoldersTest, NamesAreTestedWithAndWithoutTrailingSeparators) {
    TempDeviceRoot root;
    // Written in capitals here and in small letters below, so the lookup has to ignore case.
    root.MakeDirectory(L"\\Full\\KWA");
    root.MakeDirectory(L"\\Full\\db");
    root.WriteFile(L"\\Full\\maps", std::string("a file counts too"));
    root.MakeDirectory(L"\\NoDb\\kwa");
    root.MakeDirectory(L"\\NoDb\\maps");
    root.MakeDirectory(L"\\OnlyKwa\\kwa");
    root.MakeDirectory(L"\\Empty");

    // The two answers are not opposites: NoDb has kwa and maps but no db, and gets false from both
    // functions. OnlyKwa counts as lacking the folders although one of them is there.
    struct Case {
        const wchar_t* folder;
        bool has;
        bool lacks;
    };
    const Case cases[] = {
        {L"\\Full", true, false},     {L"\\Full\\", true, false},   {L"\\full/", true, false},
        {L"\\NoDb", false, false},    {L"\\NoDb\\", false, false},  {L"\\OnlyKwa", false, true},
        {L"\\Empty", false, true},    {L"\\Missing", false, true},
    };
    // The first three cases name one folder without a separator, with a backslash and with a
    // slash, and must give the same answers.
    for (const Case& c : cases) {
        EXPECT_EQ(HasMapDataFolders(c.folder), c.has) << c.folder;
        EXPECT_EQ(LacksMapDataFolders(c.folder), c.lacks) << c.folder;
    }
}

TEST(MapDataFoldersTest, PathsThatDoNotFitCountAsMissing) {
    TempDeviceRoot root;
    // 255 characters of folder: "/kwa" still fits below 260, "/maps" does not.
    const std::wstring folder = L"\\" + std::wstring(254, L'f');
    // All three folders really exist, so the results below come from the path length alone: 255 +
    // 4 = 259 characters fit, 255 + 5 = 260 leave no place for the final zero.
    root.MakeDirectory(folder + L"\\kwa");
    root.MakeDirectory(folder + L"\\db");
    root.MakeDirectory(folder + L"\\maps");
    EXPECT_FALSE(HasMapDataFolders(folder));
    EXPECT_TRUE(LacksMapDataFolders(folder));
    // Too long even before a name is added, and never created on disk.
    const std::wstring longer = std::wstring(300, L'x');
    EXPECT_FALSE(HasMapDataFolders(longer));
    EXPECT_TRUE(LacksMapDataFolders(longer));
}

}  // namespace
