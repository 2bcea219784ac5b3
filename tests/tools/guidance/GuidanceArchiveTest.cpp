// The archive built from data/guidance, read back through the guidance data set.
#include <gtest/gtest.h>

#include "engine/guidance/decisions/DecisionTable.h"
#include "engine/guidance/text/DistanceTextFormatter.h"
#include "tests/navcore/config/NavServerConfigFixture.h"
#include "tests/tools/guidance/GuidanceSourcesFixture.h"

namespace {

// Built makes the archive's files from the sources, WriteArchive puts them at a path, and
// LoadColumn mounts that path and loads one language column. Only then does Phrase have texts to
// look up.
class GuidanceArchiveTest : public GuidanceSourcesFixture {
protected:
    static GuidanceDataWriter Built(const std::string& overrides = {}) {
        guidancetool::GuidanceBuilder builder(DataSources(), overrides);
        // EXPECT, not ASSERT, because this function returns a value. The first problem is read
        // only when the build has failed, as the message is streamed only then.
        EXPECT_TRUE(builder.Build()) << builder.Problems().List().front();
        return builder.Files();
    }
    // Mounts the archive at the path and loads every table for the column.
    void LoadColumn(std::wstring path, int column) {
        // Errors left on this thread by earlier code would otherwise fail the LastCode check at
        // the end.
        ClearThreadErrorInfo();
        ZiduvavSelectors selectors;
        selectors.language = column;
        selectors.foot = path.find(L"_FOOT") != std::wstring::npos;
        Data().Unmount();
        ASSERT_TRUE(Data().Mount(path));
        ASSERT_TRUE(Data().LoadGeneral());
        Data().LoadPhraseTables(column, false);
        ASSERT_TRUE(Data().LoadSodTable(0));
        ASSERT_TRUE(Data().LoadDecisionTables());
        EXPECT_EQ(LastCode(), 0) << LastText();
    }
    // A missing key gives a marker text instead of a throw, so the failed comparison shows it.
    std::wstring Phrase(const wchar_t* key) const {
        const auto texts = dataSet_->PhraseTexts();
        const auto found = texts->find(key);
        return found == texts->end() ? L"<none>" : found->second;
    }
};

TEST_F(GuidanceArchiveTest, DataSetMountsAndLoadsTheBuiltArchive) {
    WriteArchive(Built(), L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS");
    LoadColumn(L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS", 1);
    EXPECT_EQ(Data().VersionText(), ZiduvavDataSet::kVersion);
    EXPECT_EQ(Phrase(L"TurnLeft.A3"), L"[now] [turn_left] <SI>");
    EXPECT_EQ(Phrase(L"9.0km"), L"[9] [kilometres]");
    EXPECT_EQ(Phrase(L"B"), L"[letter_b]");
    EXPECT_EQ(Data().GeneralProperties()->at(L"MaxDist"), L"30000");
    EXPECT_EQ(Data().SodTexts()->at(L"SOD.T_Street.St.d2"), L"200");
    EXPECT_GE(Data().DecisionTables()->size(), 14u);

    LoadColumn(L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS", 0);
    EXPECT_EQ(Phrase(L"TurnLeft.A3"), L"[jetzt] [links_abbiegen] <SI>");
    EXPECT_EQ(Phrase(L"SOA.IdleTime.NoRN"), L"[der_Strasse_folgen]");
    // Columns without their own sources read the English texts.
    LoadColumn(L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS", 13);
    EXPECT_EQ(Phrase(L"TurnLeft.A3"), L"[now] [turn_left] <SI>");
}

TEST_F(GuidanceArchiveTest, EveryFormattedDistanceHasSpokenText) {
    WriteArchive(Built(), L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS");
    for (int column : {0, 1}) {
        LoadColumn(L"\\Qelmo\\ConfigFiles\\Ziduvav.SFS", column);
        const int maxDist = std::stoi(Data().GeneralProperties()->at(L"MaxDist"));
        const auto texts = Data().PhraseTexts();
        int missing = 0;
        // The upper end is included: with a MaxDist of 30000 this looks up 30001 distances in both
        // units, 60002 keys per column.
        for (int metres = 0; metres <= maxDist; ++metres) {
            for (bool imperial : {false, true}) {
                const std::wstring key = DistanceTextFormatter::FormatWithUnit(metres, imperial);
                // The count grows only for an absent key. The first four are named and the rest
                // only counted, so a missing table doesn't flood the output.
                if (!texts->count(key) && ++missing < 5) {
                    ADD_FAILURE() << "column " << column << " lacks " << std::string(key.begin(), key.end());
                }
            }
        }
        EXPECT_EQ(missing, 0);
    }
}

TEST_F(GuidanceArchiveTest, BuildIsReproducibleWindows1252WithCrLf) {
    const GuidanceDataWriter first = Built();
    const GuidanceDataWriter second = Built();
    EXPECT_EQ(first.Files(), second.Files());
    EXPECT_EQ(first.BuildArchive(), second.BuildArchive());
    for (const auto& [name, bytes] : first.Files()) {
        // A file shorter than two bytes has to stop the test here, as size() - 2 would wrap and
        // substr would throw.
        ASSERT_GE(bytes.size(), 2u) << name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
        for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
            ASSERT_EQ(bytes[at - 1], '\r') << name << " at " << at;
        }
    }
    EXPECT_EQ(first.Bytes("Version.txt"), "6.2.16\r\n");
    EXPECT_NE(first.Bytes("SOA.csv").find("[der_Strasse_folgen]"), std::string::npos);
    // The demo tables' sound names are ASCII (they are archive entry names); the small
    // sources show the Windows-1252 conversion.
    guidancetool::GuidanceBuilder small(WriteSources(SmallSources()), "");
    ASSERT_TRUE(small.Build()) << small.Problems().List().front();
    // 0xDF is the sharp s in Windows-1252, one byte where UTF-8 has two. The literal is split
    // because the e that follows is a hex digit and would be read as part of the escape.
    EXPECT_NE(small.Files().Bytes("SOA.csv").find("[Stra\xDF" "e]"), std::string::npos);
}

TEST_F(GuidanceArchiveTest, FootArchiveIsFoundByTheServerConfigurationsPathRule) {
    // The program in "\Qelmo" with no configured rule archive: "ConfigFiles\Ziduvav.SFS"
    // beside it, and the foot variant named from that.
    ASSERT_TRUE(platform::ReloadRegistry());
    // The cache is cleared before the lookup and again after it, so that no cached profile value
    // passes between tests.
    ProfileCache::Instance().Clear();
    platform::SetProgramDevicePath(L"\\Qelmo\\qelmo.exe");
    const IDatasetsPtr dataSets(new navconfigtest::FakeDataSets());
    const std::wstring foot = NavServerConfigImpl(dataSets).GetZiduvavArchivePath(false, true);
    platform::SetProgramDevicePath(L"");
    ProfileCache::Instance().Clear();
    (void)platform::ReloadRegistry();
    // The program path is already reset at this point, so a failure here doesn't leave it set for
    // other tests.
    EXPECT_EQ(foot, L"\\Qelmo\\ConfigFiles\\Ziduvav_FOOT.SFS");

    // The foot sources are passed as overrides, and the archive goes to the path just computed, so
    // the load also shows that this path can be mounted.
    WriteArchive(Built(DataSources() + "/foot"), foot);
    LoadColumn(foot, 1);
    EXPECT_EQ(Phrase(L"TurnRight.Static"), L"[turn_right]");
}

}  // namespace
