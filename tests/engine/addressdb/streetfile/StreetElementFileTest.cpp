/*
 * Builds street element files with StreetElementFileWriter, stores them in the test folder and
 * reads them back through the fixture's file_. The usual path is OpenFile, LoadArea for one area,
 * a select call for one street, then a read that names the same street. Select leaves a count and
 * an offset behind, and the read turns the selected words into element ids. Number and name layout
 * carry different amounts of surplus words, so they are tested apart. Failures show as false
 * results, and for opening and version checks also in the thread's error info.
 */
#include "engine/addressdb/streetfile/StreetElementFile.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors/ErrorInfo.h"
#include "platform/text/TextConvert.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/writers/StreetElementFileWriter.h"

namespace {

using testsupport::StreetElementArea;
using testsupport::StreetElementEntry;
using testsupport::StreetElementFileWriter;

class StreetElementFileTest : public StreetFilesTestBase {
protected:
    static inline const std::wstring kPath = kFolder + L"LStreet.stre";

    // Areas 3, 7 and 9 in number layout; area 7 holds the streets 10, 11 and 12.
    static StreetElementFileWriter NumberedFile() {
        // Area 7 is pushed first although 3 is the lowest number. The damage test relies on this,
        // since it reaches area 7 as areas[0].
        StreetElementFileWriter w;
        w.areas.push_back({7,
                           {StreetElementEntry::Numbered(10, {100, 101, 102}), StreetElementEntry::Numbered(11, {110}),
                            StreetElementEntry::Numbered(12, {120, 121, 122, 123, 124})}});
        w.areas.push_back({3, {StreetElementEntry::Numbered(1, {5})}});
        w.areas.push_back({9, {StreetElementEntry::Numbered(2, {6, 7})}});
        return w;
    }

    // Closing first lets one test open several files in turn through the same file_. The name
    // given to Write must match the end of kPath. A failed ASSERT here leaves this helper but not
    // the calling test, which runs on with a closed file.
    void OpenFile(const StreetElementFileWriter& writer) {
        file_.Close();
        Write(L"LStreet.stre", writer.Build());
        ASSERT_TRUE(file_.Open(kPath));
    }

    StreetElementFile file_;
};

// A missing key and the value 0 are both accepted, while 1 is refused with an error. Each text is
// checked with both values of the second argument, and the outcome must not depend on it.
TEST_F(StreetElementFileTest, VersionKeyDecidesWhetherTheFileOpens) {
    struct Case {
        const char* mapInfo;
        bool accepted;
    };
    const Case cases[] = {
        {"[FileVersions]\r\nOtherVersion=3\r\n", true},
        {"[FileVersions]\r\nLStreetVersion=0\r\n", true},
        {"[FileVersions]\r\nLStreetVersion=1\r\n", false},
    };
    for (const Case& c : cases) {
        for (bool direct : {false, true}) {
            // The refused text is checked twice in a row. Without clearing, the second round could
            // pass on the error left by the first.
            ClearThreadErrorInfo();
            root_.WriteFile(kFolder + L"MapInfo.txt", std::string(c.mapInfo));
            EXPECT_EQ(StreetElementFile::CheckVersion(kFolder + L"MapInfo.txt", direct), c.accepted) << c.mapInfo;
            const IErrorInfo* info = GetThreadErrorInfo();
            if (c.accepted) {
                EXPECT_EQ(LastCode(), 0);
            } else {
                // ASSERT rather than EXPECT, because the next lines dereference the pointer.
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(info->GetCode(), StreetElementFile::kVersionMismatch);
                EXPECT_EQ(info->GetSeverity(), 1);
                EXPECT_EQ(info->GetComponent(), 12);
            }
        }
    }
}

TEST_F(StreetElementFileTest, MissingOrEmptyFileStaysClosed) {
    EXPECT_FALSE(file_.Open(kPath));
    EXPECT_EQ(LastCode(), StreetElementFile::kOpenFailed);
    // Both failures give the same code, so the first one is cleared to prove that the empty file
    // raises its own error.
    ClearThreadErrorInfo();
    Write(L"LStreet.stre", {});
    EXPECT_FALSE(file_.Open(kPath));
    EXPECT_FALSE(file_.IsOpen());
    EXPECT_EQ(LastCode(), StreetElementFile::kOpenFailed);
    EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 1);
}

TEST_F(StreetElementFileTest, SelectsEntriesByKeyWithTheirCountAndOffset) {
    StreetElementFileWriter w;
    w.areas.push_back({7, {StreetElementEntry{"10", {1, 2, 3, 4}}, StreetElementEntry{"11", {5, 6}},
                           StreetElementEntry{"12", {7, 8, 9, 10, 11, 12}}}});
    OpenFile(w);
    file_.LoadArea(7);
    // Each street appears as "|key@count", where the count is in words, not bytes. A street's
    // offset is the sum of the counts before it, so 12 starts at 4 + 2 = 6.
    EXPECT_EQ(file_.GetEntryText(), L"|10@4|11@2|12@6");
    struct Case {
        uint32_t number;
        bool found;
        uint32_t count;
        uint32_t offset;
    };
    // The keys are asked for out of file order, so a selection may not depend on the one before.
    // Key 1 begins all three stored keys but equals none. It must fail and also reset the count
    // and offset left by street 11.
    for (const Case& c : {Case{12, true, 6, 6}, Case{10, true, 4, 0}, Case{11, true, 2, 4}, Case{1, false, 0, 0}}) {
        EXPECT_EQ(file_.SelectByNumber(c.number), c.found) << c.number;
        EXPECT_EQ(file_.GetSelectedCount(), c.count) << c.number;
        EXPECT_EQ(file_.GetSelectedOffset(), c.offset) << c.number;
    }
}

TEST_F(StreetElementFileTest, NumberLayoutLeavesOutTheLastWord) {
    OpenFile(NumberedFile());
    file_.LoadArea(7);
    // The 99 is there to be replaced: a read overwrites the vector instead of appending to it.
    std::vector<uint32_t> elements = {99};
    ASSERT_TRUE(file_.SelectByNumber(10));
    // Three ids give a count of 4, because the count includes the closing word that the read
    // leaves out.
    EXPECT_EQ(file_.GetSelectedCount(), 4u);
    EXPECT_TRUE(file_.ReadElementsByNumber(10, elements));
    EXPECT_EQ(elements, (std::vector<uint32_t>{100, 101, 102}));
    ASSERT_TRUE(file_.SelectByNumber(12));
    EXPECT_TRUE(file_.ReadElementsByNumber(12, elements));
    EXPECT_EQ(elements, (std::vector<uint32_t>{120, 121, 122, 123, 124}));
    // Only the selected street is read.
    EXPECT_FALSE(file_.ReadElementsByNumber(11, elements));
    // A refused read also empties the vector, so the ids of street 12 do not linger from the read
    // before.
    EXPECT_TRUE(elements.empty());
}

TEST_F(StreetElementFileTest, NameLayoutSplitsMainAndAllElements) {
    StreetElementFileWriter w;
    w.areas.push_back({4,
                       {StreetElementEntry::Named("Hauptstr.", {31}, {32, 33}),
                        StreetElementEntry::Named("Bahnhofstr.", {41, 42}, {43})}});
    // Key bytes from 0x80 widen as signed values.
    w.areas.push_back({5, {StreetElementEntry::Named("Stra\xDF" "e", {51}, {})}});
    OpenFile(w);
    file_.SetNameMode(true);
    file_.LoadArea(4);
    std::vector<uint32_t> mainIds, allIds;
    ASSERT_TRUE(file_.SelectByText(L"Hauptstr.", false));
    // Ids 31, 32 and 33 give a count of 5, and the single id in area 5 gives 3: a named entry
    // takes two words more than it has ids. The next street therefore starts at offset 5.
    EXPECT_EQ(file_.GetSelectedCount(), 5u);
    EXPECT_TRUE(file_.ReadElementsByText(L"Hauptstr.", mainIds, allIds));
    EXPECT_EQ(mainIds, (std::vector<uint32_t>{31}));
    // The main ids come first in the full list as well, so the two lists overlap and must not be
    // added together.
    EXPECT_EQ(allIds, (std::vector<uint32_t>{31, 32, 33}));
    ASSERT_TRUE(file_.SelectByText(L"Bahnhofstr.", false));
    EXPECT_EQ(file_.GetSelectedOffset(), 5u);
    EXPECT_TRUE(file_.ReadElementsByText(L"Bahnhofstr.", mainIds, allIds));
    EXPECT_EQ(mainIds, (std::vector<uint32_t>{41, 42}));
    EXPECT_EQ(allIds, (std::vector<uint32_t>{41, 42, 43}));
    // Numbers are not selected in name mode.
    EXPECT_FALSE(file_.SelectByNumber(10));

    file_.LoadArea(5);
    // Byte 0xDF is -33 as a signed char, and its low 16 bits after widening are 0xFFDF, not
    // 0x00DF.
    EXPECT_EQ(file_.GetEntryText(), std::wstring(L"|Stra") + wchar_t(0xFFDF) + L"e@3");
    // The index names the street with its own letter: it is looked for in the file's form,
    // and so is the widened form itself; another letter is not taken for it.
    for (const std::wstring& key : {std::wstring(L"Stra\u00DFe"), std::wstring(L"Stra") + wchar_t(0xFFDF) + L"e"}) {
        ASSERT_TRUE(file_.SelectByText(key, false)) << platform::WideToUtf8(key);
        EXPECT_TRUE(file_.ReadElementsByText(key, mainIds, allIds));
        EXPECT_EQ(allIds, (std::vector<uint32_t>{51}));
    }
    // By the same widening U+00E4 would become 0xFFE4, which differs from the stored 0xFFDF.
    // U+20AC does not fit in one byte of that form at all.
    EXPECT_FALSE(file_.SelectByText(L"Stra\u00E4e", false));
    EXPECT_FALSE(file_.SelectByText(L"Stra\u20ACe", false));
}

TEST_F(StreetElementFileTest, FindsTheFirstAndLastAreaAndNothingBetween) {
    OpenFile(NumberedFile());
    file_.LoadArea(3);
    EXPECT_EQ(file_.GetEntryText(), L"|1@2");
    file_.LoadArea(9);
    EXPECT_EQ(file_.GetEntryText(), L"|2@3");
    // The numbers lie before the first area, in both gaps around 7, and after the last area.
    for (int32_t missing : {0, 5, 8, 10}) {
        file_.LoadArea(missing);
        // A missing area still counts as loaded, with no entries. The loaded number alone
        // therefore does not show that the area exists; -1 stands for nothing loaded.
        EXPECT_EQ(file_.GetLoadedArea(), missing);
        EXPECT_TRUE(file_.GetEntryText().empty()) << missing;
        EXPECT_FALSE(file_.SelectByNumber(1));
    }
    file_.Reset();
    EXPECT_EQ(file_.GetLoadedArea(), -1);
}

TEST_F(StreetElementFileTest, ClosedFileOrWrongModeSelectsNothing) {
    EXPECT_FALSE(file_.SelectByText(L"10", false));
    EXPECT_FALSE(file_.SelectByNumber(10));
    file_.LoadArea(7);
    // Loading on a closed file is ignored and does not record the area, unlike a missing area in
    // an open file.
    EXPECT_EQ(file_.GetLoadedArea(), -1);
    OpenFile(NumberedFile());
    file_.LoadArea(7);
    // Name selection without force needs name mode.
    EXPECT_FALSE(file_.SelectByText(L"10", false));
    // Keys are stored as text in both layouts, so a forced text selection finds the numbered
    // street 10.
    EXPECT_TRUE(file_.SelectByText(L"10", true));
    file_.Close();
    std::vector<uint32_t> out;
    // Closing drops the loaded entries and the selection, so the street selected just before can
    // be neither selected nor read.
    EXPECT_FALSE(file_.SelectByNumber(10));
    EXPECT_FALSE(file_.ReadElementsByNumber(10, out));
}

TEST_F(StreetElementFileTest, DamagedRecordsGiveAreasWithoutStreets) {
    struct Case {
        const char* what;
        std::function<void(StreetElementFileWriter&)> damage;
    };
    // Opening succeeds in all four cases, and the damage takes effect only when the area is
    // loaded. The value 0x7FFFFFF0 is 15 below the largest signed 32-bit number, so adding even a
    // small length to it in that type would overflow.
    const Case cases[] = {
        {"data start before the text", [](StreetElementFileWriter& w) { w.areas[0].statedDataStart = 4 + 2; }},
        {"data start at the record", [](StreetElementFileWriter& w) { w.areas[0].statedDataStart = 4; }},
        {"data start past the file", [](StreetElementFileWriter& w) { w.areas[0].statedDataStart = 0x7FFFFFF0u; }},
        {"index past the file", [](StreetElementFileWriter& w) { w.statedIndexStart = 0x10000000u; }},
    };
    for (const Case& c : cases) {
        StreetElementFileWriter w = NumberedFile();
        c.damage(w);
        OpenFile(w);
        file_.LoadArea(7);
        EXPECT_TRUE(file_.GetEntryText().empty()) << c.what;
        EXPECT_FALSE(file_.SelectByNumber(10)) << c.what;
    }
}

TEST_F(StreetElementFileTest, CountsBeyondTheFileReadNothing) {
    StreetElementFileWriter w;
    // The third value replaces the entry text, so counts and data disagree. 4294967299 is 2^32 + 3
    // and would shrink to a plausible 3 if cut to 32 bits. With a count of 0, leaving out the last
    // word would wrap an unsigned count to 4294967295.
    w.areas.push_back({7, {StreetElementEntry::Numbered(10, {1, 2})}, "|10@99999|11@4294967299|12@0"});
    // A count of 1 is less than the two surplus words of a named entry, so there is no room for
    // ids.
    w.areas.push_back({8, {StreetElementEntry::Named("A", {}, {})}, "|A@1"});
    OpenFile(w);
    file_.LoadArea(7);
    std::vector<uint32_t> out, all;
    // Selecting looks at the entry text alone and succeeds even with an impossible count. The
    // check against the data happens in the read.
    ASSERT_TRUE(file_.SelectByNumber(10));
    EXPECT_FALSE(file_.ReadElementsByNumber(10, out));
    ASSERT_TRUE(file_.SelectByNumber(11));
    EXPECT_FALSE(file_.ReadElementsByNumber(11, out));
    ASSERT_TRUE(file_.SelectByNumber(12));
    EXPECT_FALSE(file_.ReadElementsByNumber(12, out));
    file_.SetNameMode(true);
    file_.LoadArea(8);
    ASSERT_TRUE(file_.SelectByText(L"A", false));
    EXPECT_FALSE(file_.ReadElementsByText(L"A", out, all));
    EXPECT_TRUE(out.empty() && all.empty());
}

TEST_F(StreetElementFileTest, OpensInsideAMountedArchive) {
    SfsArchiveWriter archive;
    archive.AddFile("LStreet.stre", NumberedFile().Build());
    // This test writes no separate LStreet.stre, so the unchanged kPath has to be resolved through
    // the mounted archive.
    root_.WriteFile(kFolder + L"Demo.map", archive.Build());
    ASSERT_TRUE(GetSharedArchiveMount()->Mount((kFolder + L"Demo.map").c_str()));
    ASSERT_TRUE(file_.Open(kPath));
    file_.LoadArea(7);
    std::vector<uint32_t> out;
    ASSERT_TRUE(file_.SelectByNumber(11));
    EXPECT_TRUE(file_.ReadElementsByNumber(11, out));
    EXPECT_EQ(out, (std::vector<uint32_t>{110}));
}

}  // namespace
