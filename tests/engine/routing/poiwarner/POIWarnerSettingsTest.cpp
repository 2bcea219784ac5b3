// The POI warner's settings from "RariDid.ini", with their defaults and corrections.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "engine/routing/poiwarner/POIWarnerSettings.h"
#include "foundation/profile/ProfileReader.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// The settings keep the direction margin as a cosine, so expected angles are converted before
// comparing.
double CosDegrees(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

class POIWarnerSettingsTest : public ::testing::Test {
protected:
    static constexpr const wchar_t* kFile = L"\\Prog\\RariDid.ini";

    // The profile reader's state is shared by the whole process, so it is dropped before and after
    // each test; what one test read must not reach the next.
    POIWarnerSettingsTest() {
        ProfileReader::ResetForTesting();
        root_.MakeDirectory(L"\\Prog");
    }
    ~POIWarnerSettingsTest() override { ProfileReader::ResetForTesting(); }

    // The file on the card is named in other letters.
    POIWarnerSettings LoadSection(const std::string& lines) {
        // The foreign section comes first and has its own DemoLevel, so a reader that ignored
        // section names would deliver 7.
        root_.WriteFile(L"\\Prog\\raridid.INI", "[Other]\r\nDemoLevel=7\r\n[POIWarner]\r\n" + lines);
        POIWarnerSettings settings;
        settings.Load(kFile, POIWarnerSettings::kSection);
        return settings;
    }

    TempDeviceRoot root_;
};

TEST_F(POIWarnerSettingsTest, MissingSectionGivesTheDefaults) {
    // Both keys are ones the warner knows, but they stand in another section, so the defaults must
    // win over 5 and 3.
    root_.WriteFile(L"\\Prog\\RariDid.ini", "[Other]\r\nInterestingTypeIds=5\r\nDemoLevel=3\r\n");
    POIWarnerSettings settings;
    settings.Load(kFile, POIWarnerSettings::kSection);
    EXPECT_EQ(settings.interestingTypeIds, (std::vector<int32_t>{610}));
    EXPECT_EQ(settings.interestingTrafficEventIds, (std::set<uint16_t>{1477}));
    EXPECT_FALSE(settings.typeIdsAreRanges);
    EXPECT_FLOAT_EQ(settings.scanWidthInTown, 15.0f);
    EXPECT_FLOAT_EQ(settings.scanWidthOutOfTown, 50.0f);
    EXPECT_FLOAT_EQ(settings.lookAheadSeconds, 40.0f);
    EXPECT_FLOAT_EQ(settings.warningCourseDifference, 40.0f);
    EXPECT_FLOAT_EQ(settings.warningDistance, -1.0f);
    EXPECT_NEAR(settings.directionMarginCos, CosDegrees(30), 1e-9);
    EXPECT_TRUE(settings.issueVoiceWarnings);
    EXPECT_EQ(settings.demoLevel, 0);
    // This value is the demo level raised to at least 1: 0 gives 1 here, and -2 gives 1 in the
    // next test, while demoLevel itself keeps what was read.
    EXPECT_EQ(settings.demoLevelAtLeastOne, 1);
    EXPECT_FALSE(settings.simpleCache);
    EXPECT_TRUE(settings.useRouteInfo);
    EXPECT_TRUE(settings.useSpeedRectangle);
    EXPECT_TRUE(settings.useMatchedRectangle);
    EXPECT_FALSE(settings.processTrafficMessages);
}

TEST_F(POIWarnerSettingsTest, ValuesAreReadAndCorrected) {
    const POIWarnerSettings settings = LoadSection(
        "InterestingTypeIds=12,,x,-3,7\r\n"
        "TreatTypedIdsAsRanges=2\r\n"
        "PreferedScanWidthCityMeters=0\r\n"
        "PreferedScanWidthOutCityMeters=-4\r\n"
        "PreferedSpeedLookAheadSeconds=0\r\n"
        "PreferedWarningCourseDiffernce=-200\r\n"
        "DirectionMarginInDegrees=-100\r\n"
        "InterestingTMCEventIds=\r\n"
        "DemoLevel=-2\r\n"
        "SimpleCache=1\r\n"
        "ProcessTMC=1\r\n");
    // The empty piece, the letter and the negative number are dropped without ending the list, so
    // 7 is still found, and the order of the text is kept.
    EXPECT_EQ(settings.interestingTypeIds, (std::vector<int32_t>{12, 7}));
    EXPECT_TRUE(settings.typeIdsAreRanges);
    EXPECT_FLOAT_EQ(settings.scanWidthInTown, 15.0f);
    EXPECT_FLOAT_EQ(settings.scanWidthOutOfTown, 50.0f);
    // A look-ahead of 0 is corrected to 18, which is not the 40 used when the key is missing.
    EXPECT_FLOAT_EQ(settings.lookAheadSeconds, 18.0f);
    // The sign is dropped before the upper limit applies: -200 becomes 200 and then 180.
    EXPECT_FLOAT_EQ(settings.warningCourseDifference, 180.0f);
    EXPECT_NEAR(settings.directionMarginCos, CosDegrees(80), 1e-9);
    EXPECT_TRUE(settings.interestingTrafficEventIds.empty());
    EXPECT_EQ(settings.demoLevel, -2);
    EXPECT_EQ(settings.demoLevelAtLeastOne, 1);
    EXPECT_TRUE(settings.simpleCache);
    EXPECT_TRUE(settings.processTrafficMessages);
}

TEST_F(POIWarnerSettingsTest, CourseDifferenceIsKeptBetweenOneAnd180) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {{"0", 1.0f}, {"1", 1.0f}, {"-30", 30.0f}, {"181", 180.0f}, {"90", 90.0f}};
    for (const auto& c : cases) {
        // Each round writes the same file again with another value, so the reader has to forget
        // the previous round's content first.
        ProfileReader::ResetForTesting();
        const POIWarnerSettings settings = LoadSection(std::string("PreferedWarningCourseDiffernce=") + c.text + "\r\n");
        EXPECT_FLOAT_EQ(settings.warningCourseDifference, c.expected) << c.text;
    }
}

TEST(POIWarnerIdList, PiecesAreReadAsDecimalsAndTheLastOneCounts) {
    const struct {
        const wchar_t* text;
        std::vector<int32_t> ids;
    } cases[] = {
        {L"12,,x,-3,7", {12, 7}},
        {L"610,620,5", {610, 620, 5}},
        {L"5", {5}},
        {L"", {}},
        {L" 8, +9,10abc,99999999999", {8, 9, 10}},
        {L"1,2,", {1, 2}},
    };
    // Leading blanks and a plus sign are accepted, and digits count up to the first other
    // character, so "10abc" gives 10. 99999999999 does not fit 32 bits and is dropped. A trailing
    // comma adds no id.
    for (const auto& c : cases) EXPECT_EQ(POIWarnerSettings::ParseIds(c.text), c.ids) << std::wstring(c.text).size();
}

TEST_F(POIWarnerSettingsTest, TrafficEventIdsAreSixteenBitAndSorted) {
    const POIWarnerSettings settings = LoadSection("InterestingTMCEventIds=1478,65537,3\r\n");
    // Ids are cut to their low 16 bits: 65537 = 65536 + 1 becomes 1. The set then sorts them, so
    // 1478 comes last although it was written first.
    EXPECT_EQ(settings.interestingTrafficEventIds, (std::set<uint16_t>{1, 3, 1478}));
}

}  // namespace
