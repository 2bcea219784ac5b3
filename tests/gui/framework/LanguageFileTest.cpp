#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/framework/LanguageFile.h"
#include "tests/gui/framework/RootFixture.h"

namespace {

using testsupport::LanguageFileWriter;
using testsupport::LanguageLineEnd;

using LanguageFileTest = RootTest;

constexpr char kInvalidIndex[] = "CGUILocalisationHandler::GetText: Tried to access invalid text resources index.\n";
constexpr char kNotLoaded[] =
    "CGUILocalisationHandler::GetText: Localisation texts are not initialized! Please load localisation file.\n";

TEST_F(LanguageFileTest, TenLinesFillIdsOneToTenAndLeaveTheOthersEmpty) {
    for (LanguageLineEnd end : {LanguageLineEnd::CrLf, LanguageLineEnd::Lf}) {
        LoadLanguage(LanguageFileWriter().SetLineEnd(end).NumberedLines("Text ", 10));
        for (int id = 1; id <= 10; ++id) EXPECT_EQ(Text(id), "Text " + std::to_string(id));
        for (int id : {0, 11, 500, 1046}) EXPECT_EQ(Text(id), "") << id;
    }
}

TEST_F(LanguageFileTest, LinesAreCutAtTheirEndsAndBackslashNBecomesALineBreak) {
    LoadLanguage(LanguageFileWriter()
                     .SetByteOrderMark(false)
                     .Line("Hello")
                     .Line("")
                     .Line("a\nb\n")
                     .Line("Gr\xC3\xBC\xC3\x9F" "e")
                     .Line("last line")
                     .SetLastLineEnded(false));
    EXPECT_EQ(Text(1), "lo");  // the first three bytes are skipped whatever they hold
    EXPECT_EQ(Text(2), "");
    EXPECT_EQ(Text(3), "a\nb\n");
    EXPECT_EQ(Text(4), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(Text(5), "last line");
}

TEST_F(LanguageFileTest, The1046thLineIsTheLastAndOtherIdsThrow) {
    LoadLanguage(LanguageFileWriter().NumberedLines("L", 1100));
    EXPECT_EQ(Text(1046), "L1046");
    for (int id : {1047, -1}) EXPECT_EQ(ThrownText([&] { Text(id); }), kInvalidIndex) << id;
}

TEST_F(LanguageFileTest, AMissingFileKeepsThePreviousTexts) {
    LoadLanguage(LanguageFileWriter().Line("old"));
    EXPECT_EQ(ThrownText([] { Localisation().LoadTexts(CGUIString("missing.lng")); }),
              "CGUILocalisationHandler::CGUILocalisationHandler: Could not open resource file missing.lng\n");
    EXPECT_TRUE(Localisation().HasTexts());
    EXPECT_EQ(Text(1), "old");
}

// Short files and files without a line feed: the table is whole and nothing is read
// outside the bytes.
TEST_F(LanguageFileTest, ShortAndUnendedFilesGiveWhatTheyHold) {
    const struct {
        std::string bytes;
        std::string first;
        std::string second;
    } cases[] = {
        {"", "", ""},
        {"a", "", ""},
        {"ab", "", ""},
        {"\n\n", "", ""},
        {"abc", "", ""},
        {"abc\n", "", ""},
        {"abcd", "d", ""},
        {"abc\r", "\r", ""},
        {"abcx\r\ny", "x", "y"},
        {"abc\n\r\n", "", ""},
        {std::string("abcx\0z\ny", 8), "x", "y"},
    };
    for (const auto& c : cases) {
        WriteDisk("short.lng", std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        Localisation().LoadTexts(CGUIString("short.lng"));
        EXPECT_EQ(Text(0), "");
        EXPECT_EQ(Text(1), c.first) << c.bytes.size();
        EXPECT_EQ(Text(2), c.second) << c.bytes.size();
        EXPECT_EQ(Text(1046), "");
    }
}

TEST(LanguageFileParse, EveryEntryIsMadeAndLinesBeyondTheTableAreIgnored) {
    const std::vector<uint8_t> bytes = LanguageFileWriter().NumberedLines("x", 2000).SetLastLineEnded(false).Build();
    const auto table = ParseLanguageFile(std::vector<char>(bytes.begin(), bytes.end()));
    for (const auto& slot : *table) ASSERT_NE(slot, nullptr);
    EXPECT_STREQ((*table)[1046]->GetUtf8(), "x1046");
}

}  // namespace
