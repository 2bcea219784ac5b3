/*
 * Tests two text tables read from one folder: Cookie2Sign.txt maps a number to a list of signs,
 * Sign2Enum.txt maps a sign code to a value and a flag. Open sets the folder and loads the sign
 * lists; its result depends on that first file, while lookups pick up the second file by
 * themselves. Each test writes its files first and then queries the tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/mapdb/signs/AdasSignTables.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

const std::wstring kFolder = L"\\maps\\eu\\adas";

class AdasSignTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }
    void Write(const wchar_t* name, const std::string& text) { root_.WriteFile(kFolder + L"\\" + name, text); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    AdasSignTables tables_;
};

TEST_F(AdasSignTablesTest, SignListsFirstLineWins) {
    Write(L"Cookie2Sign.txt",
          "1200\t5|7|12\r\n"
          "  44\t 3\n"
          "1200\t9\n"
          "no tab here\n"
          "-7\t65537|2\n");
    ASSERT_TRUE(tables_.Open(kFolder.c_str()));
    EXPECT_EQ(tables_.GetSignList(1200), (std::vector<uint16_t>{5, 7, 12}));
    EXPECT_EQ(tables_.GetSignList(44), (std::vector<uint16_t>{3}));
    // 65537 does not fit into 16 bits and wraps to 1.
    EXPECT_EQ(tables_.GetSignList(-7), (std::vector<uint16_t>{1, 2}));  // stored as 16 bits
    EXPECT_TRUE(tables_.GetSignList(45).empty());
}

TEST_F(AdasSignTablesTest, LookupTakesTheNextListedCode) {
    // An empty list file is enough for Open to succeed; a missing one makes it fail.
    Write(L"Cookie2Sign.txt", "");
    Write(L"Sign2Enum.txt",
          "305\t41|1\n"
          "100\t10|2\n"
          "200\t20|1\n"
          "200\t21|0\n"
          "400\t44\n");
    ASSERT_TRUE(tables_.Open(kFolder.c_str()));
    struct Case {
        int32_t code;
        uint16_t value;
        bool flag;
    };
    // Code 150 is not listed and takes the entry of 200, whose first line (20, flag 1) wins over
    // the second. Beyond the last code, 401 finds nothing and gives 0. The flag is true only for a
    // 1 after the bar, so 100 with its 2 gives false.
    const Case cases[] = {{305, 41, true}, {100, 10, false}, {150, 20, true}, {200, 20, true},
                          {301, 41, true}, {-5, 10, false},  {400, 44, false}, {401, 0, false}};
    for (const Case& c : cases) {
        const SignLookup found = tables_.LookupSign(c.code);
        EXPECT_EQ(found.value, c.value) << c.code;
        EXPECT_EQ(found.flag, c.flag) << c.code;
    }
}

TEST_F(AdasSignTablesTest, MissingFiles) {
    EXPECT_FALSE(tables_.Open(L""));
    EXPECT_FALSE(tables_.Open(nullptr));
    EXPECT_FALSE(tables_.Open(kFolder.c_str()));
    EXPECT_EQ(tables_.LookupSign(1).value, 0);

    // A missing enumeration file keeps the table of the last load.
    Write(L"Sign2Enum.txt", "5\t6|1\n");
    // No Open comes in between: the lookup itself reads the new file, from the folder the failed
    // Open was given. Code 1 takes the next listed code, 5.
    EXPECT_EQ(tables_.LookupSign(1).value, 6);
    root_.WriteFile(kFolder + L"\\Sign2Enum.txt", std::string());
    EXPECT_EQ(tables_.LookupSign(1).value, 0);
}

TEST_F(AdasSignTablesTest, OverLongFolderIsNotOpened) {
    const std::wstring folder = L"\\" + std::wstring(300, L'a');
    EXPECT_FALSE(tables_.Open(folder.c_str()));
    EXPECT_EQ(tables_.LoadSignEnums(), -1);
    // Just below the limit the path is tried (and the file is missing).
    const std::wstring fits = L"\\" + std::wstring(259 - 1 - std::wcslen(L"\\Cookie2Sign.txt") - 1, L'b');
    // The folder has 242 characters and the file name with its backslash 16, which makes 258.
    EXPECT_LT((fits + L"\\Cookie2Sign.txt").size(), AdasSignTables::kMaxPath);
    EXPECT_FALSE(tables_.Open(fits.c_str()));
}

TEST_F(AdasSignTablesTest, LongLinesAreReadInPieces) {
    // A line longer than 255 characters reaches the reader as two lines; the rest has no
    // tab and is skipped.
    Write(L"Cookie2Sign.txt", "9\t1|" + std::string(300, '2') + "\n10\t4\n");
    ASSERT_TRUE(tables_.Open(kFolder.c_str()));
    // The first piece holds "9", the tab, "1|" and 251 of the 300 digits, so the list still has
    // two entries.
    EXPECT_EQ(tables_.GetSignList(9).size(), 2u);
    EXPECT_EQ(tables_.GetSignList(10), (std::vector<uint16_t>{4}));
}

}  // namespace
