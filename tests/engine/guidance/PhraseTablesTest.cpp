// Phrase, SOD and street-direction tables: variants, columns and what a missing file keeps.
#include <gtest/gtest.h>

#include "tests/engine/guidance/GuidanceTestFixture.h"

namespace {

class PhraseTablesTest : public GuidanceFixture {
protected:
    void Load(const GuidanceDataWriter& w) {
        WriteLoose(w, L"\\ConfigFiles\\");
        std::wstring path = L"\\ConfigFiles";
        Data().Mount(path);
    }
};

TEST_F(PhraseTablesTest, TtsVariantPerFileAndEarliestFileWins) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    w.AddFields("SOA_TTS.csv", {"TurnLeft", "links abbiegen", "turn left"})
        .AddFields("RouteNumbers.csv", {"TurnLeft", "x", "from route numbers"});
    Load(w);
    EXPECT_TRUE(Data().LoadPhraseTables(1, true));
    EXPECT_EQ(LastCode(), 10);
    EXPECT_EQ(LastText(), L"\\CONFIGFILES\\RouteNumbers_TTS.csv");
    const GuidanceTextMap& texts = *Data().PhraseTexts();
    EXPECT_EQ(texts.at(L"TurnLeft"), L"turn left");
    EXPECT_EQ(texts.count(L"TurnRight"), 0u);  // only in the plain SOA
    EXPECT_EQ(texts.at(L"200m"), L"[200] [metres]");
    EXPECT_EQ(texts.at(L"A"), L"[Motorway]");
}

TEST_F(PhraseTablesTest, ColumnsAndShortLines) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    w.AddFields("SOA.csv", {"Wide", "0", "1", "two \xE4"}).AddFields("SOA.csv", {"Short", "0"});
    Load(w);
    Data().LoadPhraseTables(2, false);
    const GuidanceTextMap& texts = *Data().PhraseTexts();
    EXPECT_EQ(texts.at(L"Wide"), L"two \u00e4");
    EXPECT_EQ(texts.at(L"Short"), L"");
    EXPECT_EQ(texts.at(L"TurnLeft"), L"");
    // Each load replaces the texts as a whole.
    Data().LoadPhraseTables(0, false);
    EXPECT_EQ(Data().PhraseTexts()->at(L"Wide"), L"0");
}

TEST_F(PhraseTablesTest, StreetDirectionsTakeEveryRawLine) {
    GuidanceDataWriter w = GuidanceDataWriter::Sample();
    w.AddLine("StreetDirection_TTS.csv", "# note;x;y;z").AddLine("StreetDirection_TTS.csv", "");
    Load(w);
    ASSERT_TRUE(Data().LoadStreetDirections(1));
    EXPECT_EQ(*Data().StreetDirections(),
              (StreetDirectionList{{L"St.", L"Street"}, {L"y", L"z"}, {L"", L""}}));
}

TEST_F(PhraseTablesTest, MissingSodKeepsThePreviousTexts) {
    Load(GuidanceDataWriter::Sample());
    ASSERT_TRUE(Data().LoadSodTable(1));
    EXPECT_EQ(Data().SodTexts()->at(L"Stage1"), L"1500");
    root_.WriteFile(L"\\ConfigFiles\\SOD.csv", std::vector<uint8_t>());
    ASSERT_TRUE(Data().LoadSodTable(0));
    EXPECT_TRUE(Data().SodTexts()->empty());
    Load(GuidanceDataWriter::Sample());
    ASSERT_TRUE(Data().LoadSodTable(0));
    std::remove((root_.Path() + "/ConfigFiles/SOD.csv").c_str());
    EXPECT_FALSE(Data().LoadSodTable(1));
    EXPECT_EQ(LastCode(), 7);
    EXPECT_EQ(Data().SodTexts()->at(L"Stage1"), L"2000");
}

}  // namespace
