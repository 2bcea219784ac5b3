/*
 * Exports tab-separated trip text to a workbook in a temporary device root and reads the result
 * back. Tests append text with WriteText, run ExportTextToWorkbook and take the book apart through
 * Read, which relies on ReadWorkbook, or through DesktopView, which hands the file to a Python
 * script. The checks reach from raw record bytes and offsets to strings and cells, and cover the
 * status values for cut rows and failures.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/navcore/logbook/ErrorLines.h"
#include "navcore/logbook/TripTextFile.h"
#include "navcore/logbook/WorkbookExport.h"
#include "platform/files/File.h"
#include "platform/ole/Ole.h"
#include "tests/navcore/logbook/WorkbookReader.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using logbooktest::Le16;
using logbooktest::Le32;
using logbooktest::ToHex;

constexpr const wchar_t* kText = L"\\Log\\trips.xls.tmp";
constexpr const wchar_t* kBook = L"\\Log\\trips.xls";

// The global records as the workbook must hold them: type, data.
const std::vector<std::pair<uint16_t, std::string>> kExpectedGlobals = [] {
    const std::string font = "C8000000FF7F90010000000000FD050141007200690061006C00";
    std::vector<std::pair<uint16_t, std::string>> r = {{0x0809, "00060500D318CD07C1C0000006030000"},
                                                       {0x003D, "80015400EC2E0C2738000000000001005802"}};
    for (int i = 0; i < 5; ++i) r.push_back({0x0031, font});
    r.push_back({0x00E0, "00000000F5FF200000000000000000000000C020"});
    for (int i = 0; i < 2; ++i) r.push_back({0x00E0, "01000000F5FF200000F40000000000000000C020"});
    for (int i = 0; i < 2; ++i) r.push_back({0x00E0, "02000000F5FF200000F40000000000000000C020"});
    for (int i = 0; i < 10; ++i) r.push_back({0x00E0, "00000000F5FF200000F40000000000000000C020"});
    r.push_back({0x00E0, "000000000100200000000000000000000000C020"});
    for (const char* s : {"108000FF", "118006FF", "128005FF", "008000FF", "138004FF", "148007FF"}) {
        r.push_back({0x0293, s});
    }
    return r;
}();

class WorkbookExportTest : public ::testing::Test {
protected:
    WorkbookExportTest() { root_.MakeDirectory(L"\\Log"); }

    // ASSERT_TRUE leaves just this helper, so after a failed write the test itself runs on.
    void WriteText(const std::wstring& text) { ASSERT_TRUE(AppendTripText(kText, text)); }

    // A book that can't be read is reported as a failure and replaced by an empty one, so a test
    // must check sizes before it indexes into the records.
    logbooktest::Workbook Read() {
        std::string error;
        auto book = logbooktest::ReadWorkbook(root_.ReadFile(kBook), error);
        EXPECT_TRUE(book.has_value()) << error;
        return book ? *book : logbooktest::Workbook{};
    }

    // Gives the first record of the type, or null. The pointer leads into book and holds as long
    // as book does.
    static const logbooktest::BiffRecord* Find(const logbooktest::Workbook& book, uint16_t type) {
        for (const auto& r : book.records)
            if (r.type == type) return &r;
        return nullptr;
    }

    TempDeviceRoot root_;
};

// Blank lines make no rows. The export then reports failure, yet a readable workbook with the
// fixed records is left behind.
TEST_F(WorkbookExportTest, AnEmptyTextGivesFalseAndOnlyTheGlobalRecords) {
    WriteText(L"\n\n");
    WorkbookExportStatus status;
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook, &status));
    EXPECT_EQ(status, WorkbookExportStatus::kFailed);
    const logbooktest::Workbook book = Read();
    ASSERT_EQ(book.records.size(), kExpectedGlobals.size());
    for (size_t i = 0; i < kExpectedGlobals.size(); ++i) {
        EXPECT_EQ(book.records[i].type, kExpectedGlobals[i].first) << i;
        EXPECT_EQ(ToHex(book.records[i].data), kExpectedGlobals[i].second) << i;
    }
}

// The text is appended in two pieces, and the rows of the second follow those of the first.
TEST_F(WorkbookExportTest, RowsCellsAndTheRecordsAroundThem) {
    WriteText(L"Points\tCity\tStreet\n\nStart\tBerlin\t\n");
    WriteText(L"a\t\tb\nEnd\tBerlin\tHauptstra\u00dfe\n");
    WorkbookExportStatus status;
    ASSERT_TRUE(ExportTextToWorkbook(kText, kBook, &status));
    EXPECT_EQ(status, WorkbookExportStatus::kComplete);
    const logbooktest::Workbook book = Read();

    // Template records before and after the table.
    for (size_t i = 0; i < kExpectedGlobals.size(); ++i) {
        EXPECT_EQ(ToHex(book.records[i].data), kExpectedGlobals[i].second) << i;
    }
    // The expected globals are 2 + 5 + 16 + 6 = 29 records, so the first record that depends on
    // the sheet has index 29.
    const auto& boundSheet = book.records[29];
    ASSERT_EQ(boundSheet.type, 0x0085);
    ASSERT_EQ(boundSheet.data.size(), 16u);
    // The first four bytes are left out here because they hold an offset that depends on the
    // string table; it is checked below.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(boundSheet.data.begin() + 4, boundSheet.data.end())),
              "00000800546162656C6C6531");
    const auto& sst = book.records[30];
    ASSERT_EQ(sst.type, 0x00FC);
    // The 29 globals take 624 bytes with their headers, the bound sheet record 20, the string
    // table's header 4 and the 0x000A record 4. That makes 652 besides the table's data.
    EXPECT_EQ(Le32(boundSheet.data, 0), 652 + sst.data.size());
    ASSERT_EQ(book.records[31].type, 0x000A);
    const auto& sheetBof = book.records[32];
    // The stored offset must hit the header of the sheet's first record, counted from the start of
    // the stream.
    EXPECT_EQ(sheetBof.offset, Le32(boundSheet.data, 0));
    EXPECT_EQ(ToHex(sheetBof.data), "00061000D318CD07C1C0000006030000");
    EXPECT_EQ(ToHex(book.records[book.records.size() - 2].data), "B60600000000400000000000000000000000");
    EXPECT_EQ(book.records.back().type, 0x000A);

    // Four rows; "Start\tBerlin\t" has two fields, "a\t\tb" three with an empty middle.
    const auto* index = Find(book, 0x020B);
    const auto* dimensions = Find(book, 0x0200);
    ASSERT_TRUE(index && dimensions);
    EXPECT_EQ(ToHex(index->data), "0000000000000000050000000000000000000000");
    EXPECT_EQ(Le32(dimensions->data, 4), 5u);
    EXPECT_EQ(Le16(dimensions->data, 10), 3u + 2u);
    EXPECT_EQ(dimensions->data.size(), 14u);
    // One term for each row. The empty field between two tabs gets a cell with an empty text,
    // while the empty field after the last tab gets none.
    EXPECT_EQ(book.cells.size(), 3u + 2u + 3u + 3u);
    EXPECT_EQ(book.cells.at({2, 0}), u"a");
    EXPECT_EQ(book.cells.at({2, 1}), u"");
    EXPECT_EQ(book.cells.at({2, 2}), u"b");
    EXPECT_EQ(book.cells.count({1, 2}), 0u);
    EXPECT_EQ(book.cells.at({3, 2}), u"Hauptstra\u00dfe");

    // Identical texts share one entry; the table is sorted by code unit, all 8-bit.
    EXPECT_EQ(book.sstTotal, 11u);
    // Eleven cells need ten strings because "Berlin" occurs twice. Capitals sort before small
    // letters, and the empty text comes first.
    EXPECT_EQ(book.strings, (std::vector<std::u16string>{u"", u"Berlin", u"City", u"End", u"Hauptstra\u00dfe",
                                                          u"Points", u"Start", u"Street", u"a", u"b"}));
    // Option 0 means one byte a character. The sharp s is 0xDF and still fits.
    EXPECT_EQ(book.options, std::vector<uint8_t>(10, 0));
    for (const auto& r : book.records) {
        if (r.type == 0x00FD) {
            // Bytes 4 and 5 of a cell record are its format index; 15 picks the last of the
            // sixteen 0x00E0 records.
            EXPECT_EQ(Le16(r.data, 4), 15u);
        }
    }
}

TEST_F(WorkbookExportTest, CharactersAbove255AreStoredWhole) {
    WriteText(L"Micha\u0142\tplain\n");
    ASSERT_TRUE(ExportTextToWorkbook(kText, kBook));
    const logbooktest::Workbook book = Read();
    ASSERT_EQ(book.strings.size(), 2u);
    EXPECT_EQ(book.strings[0], u"Micha\u0142");
    // The width is chosen for each string: one character above 255 makes the whole string wide and
    // leaves its neighbour 8-bit.
    EXPECT_EQ(book.options, (std::vector<uint8_t>{1, 0}));
    const auto* sst = Find(book, 0x00FC);
    ASSERT_TRUE(sst);
    // With 8 bytes of counts and a 3-byte header for each string this comes to 8 + 15 + 8 = 31.
    EXPECT_EQ(sst->data.size(), 8u + (3 + 12) + (3 + 5));  // the wide string counts 2 bytes a character
}

TEST_F(WorkbookExportTest, ALargeTableContinuesInContinueRecords) {
    // 300 distinct strings of 40 characters, the last ones wide: about 13000 bytes of table.
    std::wstring text;
    for (int i = 0; i < 300; ++i) {
        wchar_t head[16];
        // The zero-padded number makes each string distinct and lets the sorted table keep the row
        // order, so string 299 belongs to row 299.
        std::swprintf(head, 16, L"%03d", i);
        text += head + std::wstring(37, i >= 290 ? L'\u0142' : L'x') + L"\n";
    }
    WriteText(text);
    ASSERT_TRUE(ExportTextToWorkbook(kText, kBook));
    const logbooktest::Workbook book = Read();
    ASSERT_EQ(book.strings.size(), 300u);
    EXPECT_EQ(book.strings[299], u"299" + std::u16string(37, u'\u0142'));
    size_t continues = 0;
    size_t tableBytes = 0;
    for (const auto& r : book.records) {
        // The table is 8 + 290 * 43 + 10 * 83 = 13308 bytes before any split, more than one record
        // of 8224 can take.
        EXPECT_LE(r.data.size(), 8224u);
        if (r.type == 0x003C) ++continues;
        // Record headers count too, since the sum is compared with a stream offset.
        if (r.type == 0x00FC || r.type == 0x003C) tableBytes += 4 + r.data.size();
    }
    EXPECT_GE(continues, 1u);
    const auto* boundSheet = Find(book, 0x0085);
    // 648 is the 652 of the small table less the 4 bytes of the table's own header, which
    // tableBytes already includes.
    EXPECT_EQ(Le32(boundSheet->data, 0), 648 + tableBytes);
    EXPECT_EQ(book.cells.at({299, 0}), book.strings[299]);
}

TEST_F(WorkbookExportTest, RowsCutByTheStringBudgetAreReported) {
    std::wstring text;
    // The number in front keeps the lines distinct; equal texts would share one entry and use up
    // the budget once.
    for (int i = 0; i < 400; ++i) text += std::to_wstring(1000 + i) + std::wstring(96, L'y') + L"\n";  // 100 each
    WriteText(text);
    logbooktest::ErrorLines errors;
    WorkbookExportStatus status;
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook, &status));
    EXPECT_EQ(status, WorkbookExportStatus::kRowsCut);
    EXPECT_EQ(errors.lines.size(), 1u);
    const logbooktest::Workbook book = Read();
    // 103 per string: the line that crosses 30719 is taken whole, then reading stops.
    EXPECT_EQ(book.strings.size(), 299u);
    // 298 strings come to 30694, still under the budget; the 299th brings 30797, and the other 101
    // rows are dropped.
    EXPECT_EQ(book.cells.size(), 299u);
}

// All rows hold the same text, so the string table stays tiny and it is the row limit that stops
// the export.
TEST_F(WorkbookExportTest, RowsStayBelowTheRowLimit) {
    std::wstring text;
    for (uint32_t i = 0; i < workbook::kMaxRows; ++i) text += L"a\n";
    WriteText(text);
    WorkbookExportStatus status;
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook, &status));
    EXPECT_EQ(status, WorkbookExportStatus::kRowsCut);
    const logbooktest::Workbook book = Read();
    EXPECT_EQ(book.cells.size(), workbook::kMaxRows - 1);  // the last line is the one left out
}

TEST_F(WorkbookExportTest, BadTextAndStorageFailuresLeaveNoWorkbook) {
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook));  // no text file
    EXPECT_FALSE(platform::FileExists(kBook));

    // Three bytes can't be split into 16-bit characters.
    root_.WriteFile(kText, std::vector<uint8_t>{'a', 0, 'b'});  // odd length
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook));

    // The text is good from here on, so the failures that follow come from the target or from COM.
    root_.WriteFile(kText, std::vector<uint8_t>{'a', 0, '\n', 0});
    root_.WriteFile(kBook, std::string("old"));
    EXPECT_FALSE(ExportTextToWorkbook(kText, kBook));  // the document is created new
    EXPECT_EQ(root_.ReadFile(kBook), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(ExportTextToWorkbook(kText, L"\\Nowhere\\trips.xls"));

    // The thread already runs another COM model: only plain success is accepted.
    ASSERT_EQ(platform::ole::CoInitializeEx(nullptr, platform::ole::kCoInitApartmentThreaded), platform::ole::kS_OK);
    EXPECT_FALSE(ExportTextToWorkbook(kText, L"\\Log\\other.xls"));
    platform::ole::CoUninitialize();
    EXPECT_FALSE(platform::FileExists(L"\\Log\\other.xls"));
    // The same call succeeds once the thread's COM setup is undone, which shows that nothing else
    // had stopped it.
    EXPECT_TRUE(ExportTextToWorkbook(kText, L"\\Log\\other.xls"));
}

// A tab at the end closes the last field without opening another, so "a\t\t" gives "a" and one
// empty field, while a tab in front or in the middle does leave an empty field.
TEST(WorkbookFieldsTest, SplitsAtTabs) {
    using workbook::SplitFields;
    const std::vector<std::pair<std::u16string, std::vector<std::u16string>>> cases = {
        {u"a", {u"a"}},
        {u"a\tb", {u"a", u"b"}},
        {u"a\t", {u"a"}},
        {u"a\t\tb", {u"a", u"", u"b"}},
        {u"\tb", {u"", u"b"}},
        {u"a\t\t", {u"a", u""}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(SplitFields(line, u'\t'), fields);
}

// A desktop reader's view: olefile and xlrd, when the machine has them.
std::string DesktopView(const TempDeviceRoot& root, const char* relative) {
    const std::string script = std::string(testsupport::SourceFolder()) + "/tests/navcore/logbook/check_workbook.py";
    // Standard error is joined to the output so that a Python traceback shows up in the failed
    // comparison.
    const std::string command = "/usr/bin/python3 '" + script + "' '" + root.LinuxPath(relative) + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "no pipe";
    std::string output;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    // A script that exits with an error gets a prefix, so its output can't match an expected view
    // by accident.
    return pclose(pipe) == 0 ? output : "failed: " + output;
}

TEST_F(WorkbookExportTest, DesktopReadersOpenTheWorkbook) {
    // The Debian interpreter, which the packages install into (not a user's own python3).
    if (std::system("/usr/bin/python3 -c 'import olefile, xlrd' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3-olefile or python3-xlrd not installed";
    }
    // The blank line makes no row: "End" is expected in row 2.
    WriteText(L"Points\tComments\nStart\tKunde Micha\u0142\n\nEnd\t\u00c4rger\n");
    ASSERT_TRUE(ExportTextToWorkbook(kText, kBook));
    EXPECT_EQ(DesktopView(root_, "Log/trips.xls"),
              "streams:Workbook\nsheets:Tabelle1\n0\t0\tPoints\n0\t1\tComments\n1\t0\tStart\n"
              "1\t1\tKunde Micha\xc5\x82\n2\t0\tEnd\n2\t1\t\xc3\x84rger\n");

    // A table in several records, with strings split across them, 8-bit and wide.
    std::wstring text;
    std::string expected = "streams:Workbook\nsheets:Tabelle1\n";
    for (int i = 0; i < 400; ++i) {
        // Each third string is wide. 134 wide ones of 89 bytes and 266 narrow ones of 46 make over
        // 24000 bytes, so the table needs at least three records.
        const bool wide = i % 3 == 0;
        text += std::to_wstring(100 + i) + std::wstring(40, wide ? L'\u0142' : L'x') + L"\n";
        expected += std::to_string(i) + "\t0\t" + std::to_string(100 + i);
        // The script's output is compared as UTF-8, where the wide letter takes two bytes.
        for (int k = 0; k < 40; ++k) expected += wide ? "\xc5\x82" : "x";
        expected += "\n";
    }
    ASSERT_TRUE(AppendTripText(L"\\Log\\big.tmp", text));
    ASSERT_TRUE(ExportTextToWorkbook(L"\\Log\\big.tmp", L"\\Log\\big.xls"));
    EXPECT_EQ(DesktopView(root_, "Log/big.xls"), expected);
}

}  // namespace
