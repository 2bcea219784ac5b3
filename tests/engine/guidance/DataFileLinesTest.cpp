// The line and field grammar of the guidance data files, with hostile lines.
#include "engine/guidance/dataset/DataFileLines.h"

#include <gtest/gtest.h>

#include "engine/guidance/decisions/DecisionTable.h"
#include "tests/engine/guidance/GuidanceTestFixture.h"

namespace {

// Feeds raw bytes through the line reader and lines through the field splitter, then loads a data
// set from oversized tables. Lines() writes the bytes to a single file under the fixture's device
// root and drains a reader over it, so an expectation pairs file bytes with the lines they give.
// Raw lines are what lies between CRLF pairs; content lines also leave out comments and empty
// lines.
class DataFileLinesTest : public GuidanceFixture {
protected:
    std::vector<std::string> Lines(const std::string& bytes, bool content) {
        root_.WriteFile(L"\\D\\f.csv", bytes);
        DataFileLineReader reader(OpenDataFile(DefaultDataFileFactory(), L"\\D\\", L"f.csv"));
        std::vector<std::string> lines;
        // The reader reports its end in-band as the text "EOF", so the loop also stops at a real
        // line with that text, which is why the "y" after it is not returned.
        for (std::string l = content ? reader.ReadContentLine() : reader.ReadRawLine(); l != "EOF";
             l = content ? reader.ReadContentLine() : reader.ReadRawLine()) {
            lines.push_back(l);
        }
        return lines;
    }
};

TEST_F(DataFileLinesTest, RawAndContentLines) {
    using L = std::vector<std::string>;
    // Text after the last CRLF is not a line: "b" is dropped here, and a file without any CRLF
    // gives nothing.
    EXPECT_EQ(Lines("a\r\nb", false), L{"a"});
    EXPECT_EQ(Lines("no line end at all", false), L{});
    // Half a line end does not split: a lone LF stays in the text, a lone CR vanishes from it.
    EXPECT_EQ(Lines("a\nb\r\n", false), L{"a\nb"});
    EXPECT_EQ(Lines("a\rb\r\n\r\n", false), (L{"ab", ""}));
    EXPECT_EQ(Lines("x\r\nEOF\r\ny\r\n", false), L{"x"});
    EXPECT_EQ(Lines("#c\r\n;c\r\n\r\nk;v\r\n", true), L{"k;v"});
    // The explicit length keeps the NUL in the string; a plain literal would end at "a".
    EXPECT_EQ(Lines(std::string("a\0b\r\n", 5), false), L{std::string("a\0b", 3)});
    const std::string longLine(100000, 'x');
    EXPECT_EQ(Lines(longLine + "\r\n", false), L{longLine});
    // TABs and lone CRs on both sides of the reader's buffer boundaries.
    std::string bytes;
    std::string expected;
    // Four of each six characters survive, TAB and CR being dropped. The 40000 bytes end on
    // "abTABc", so 26667 are expected.
    for (int i = 0; i < 40000; ++i) {
        const char c = "ab\tc\rd"[i % 6];
        bytes.push_back(c);
        if (c != '\t' && c != '\r') expected.push_back(c);
    }
    EXPECT_EQ(Lines(bytes + "\r\nz\r\n", false), (L{expected, "z"}));
    // A reader without a file gives an empty raw line but the end mark for content.
    DataFileLineReader none{quor::RefCntPtr<IDataFile>()};
    EXPECT_EQ(none.ReadRawLine(), "");
    EXPECT_EQ(none.ReadContentLine(), "EOF");
}

TEST_F(DataFileLinesTest, Fields) {
    const std::string line = "a;;b;";
    FieldSplitter f(line);
    // Reading past the last field keeps giving empty strings, so a missing field looks like an
    // empty one.
    for (const char* want : {"a", "", "b", "", "", ""}) EXPECT_EQ(f.Next(), want);
    const std::string zero("k\0ey;v", 6);
    FieldSplitter z(zero);
    // The split happens at the semicolon first; the wide conversion then stops at the NUL, so "k",
    // NUL, "ey" becomes "k".
    EXPECT_EQ(z.NextWide(), L"k");
    EXPECT_EQ(z.NextWide(), L"v");
    FieldSplitter skip(line);
    skip.Skip(int64_t{1} << 40);
    EXPECT_EQ(skip.Next(), "");
}

TEST_F(DataFileLinesTest, HostileTablesLoadSafely) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    w.AddLine("SOA.csv", std::string(100000, 'k') + ";" + std::string(100000, 'v'))
        .AddLine("SOA.csv", std::string("z\0ro;t\0xt", 9))
        .AddLine("StreetDirection_TTS.csv", std::string(100000, ';'))
        .AddLine("DecisionTables.csv", "Module").AddLine("DecisionTables.csv", "Condition;" + std::string(50000, 'c'))
        .AddLine("DecisionTables.csv", "Value");
    WriteLoose(w, L"\\ConfigFiles\\");
    std::wstring path = L"\\ConfigFiles";
    ZiduvavSelectors s;
    s.tts = true;
    // A language this large selects a column far beyond the end of the rows, so the keys load but
    // their texts come out empty.
    s.language = 1 << 30;
    s.profile = -5;
    ASSERT_TRUE(Data().LoadFor(path, s));
    EXPECT_EQ(Data().PhraseTexts()->at(L"z"), L"");
    EXPECT_EQ(Data().PhraseTexts()->at(std::wstring(100000, L'k')), L"");
    EXPECT_EQ(Data().SodTexts()->at(L"Stage1"), L"2000");  // a negative column counts as column 0
    EXPECT_EQ(Data().DecisionTables()->size(), 2u);
}

}  // namespace
