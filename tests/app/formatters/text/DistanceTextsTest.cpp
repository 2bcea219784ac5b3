/*
 * Checks the number and unit texts made from metres and speeds for the metric and imperial
 * systems. Most tests pass their unit settings or language in directly; the last one goes through
 * the global override to cover the calls that look the settings up themselves. Numbers are cut and
 * not rounded, which explains many of the expected texts.
 */
#include "app/formatters/text/DistanceTexts.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int32_t kUkEnglish = 4;

struct TextsCase {
    float metres;
    const wchar_t* value;
    const wchar_t* unit;
};

void ExpectTexts(const UnitSettings& settings, std::initializer_list<TextsCase> cases) {
    for (const TextsCase& c : cases) {
        const DistanceTexts texts = MakeDistanceTexts(c.metres, settings);
        EXPECT_EQ(texts.distance, c.metres);
        EXPECT_EQ(texts.valueText, c.value) << c.metres;
        EXPECT_EQ(texts.unitText, c.unit) << c.metres;
    }
}

TEST(DistanceTextsTest, ImperialWithUsEnglishUsesFeetAndMiles) {
    ExpectTexts({true, UnitSettings::kUsEnglish},
                {{300.0f, L"984", L"ft"}, {304.0f, L"0.1", L"mi"}, {16093.0f, L"9.9", L"mi"}, {20000.0f, L"12", L"mi"}});
    EXPECT_EQ(MakeLocalImperialDistance(304.0f, kTextFeetSwitch, kTextYardSwitch, 21).unit, distance_unit::kMileUS);
    EXPECT_EQ(MakeLocalImperialDistance(20000.0f, kTextFeetSwitch, kTextYardSwitch, 21).unit, distance_unit::kMileUS);
}

TEST(DistanceTextsTest, ImperialWithOtherLanguagesUsesYardsAndMiles) {
    // 700 m are 765.5 yd. 731 m are 799.4 yd and are shown as miles, 0.454 cut to 0.4.
    ExpectTexts({true, kUkEnglish}, {{700.0f, L"765", L"yd"}, {731.0f, L"0.4", L"mi"}, {20000.0f, L"12", L"mi"}});
    EXPECT_EQ(MakeLocalImperialDistance(731.0f, kTextFeetSwitch, kTextYardSwitch, kUkEnglish).unit, distance_unit::kMile);
    // The height's switch points.
    EXPECT_EQ(MakeLocalImperialDistance(1608.0f, kHeightSwitch, kHeightSwitch, kUkEnglish).unit, distance_unit::kYard);
    // The same 1608 m stay in the small unit for both languages here, although the text switch
    // points already give miles at 731 m.
    EXPECT_EQ(MakeLocalImperialDistance(1608.0f, kHeightSwitch, kHeightSwitch, 21).unit, distance_unit::kFoot);
}

TEST(DistanceTextsTest, MetricTexts) {
    ExpectTexts({false, UnitSettings::kUsEnglish}, {{950.0f, L"950", L"m"}, {2345.0f, L"2.3", L"km"}, {12000.0f, L"12", L"km"}});
}

TEST(DistanceTextsTest, ImperialFromMetres) {
    const UnitDistance yards = MakeImperialDistanceFromMetres(1608.0f);
    EXPECT_EQ(yards.GetNumberText(1), L"1758.5");
    EXPECT_EQ(yards.GetNumberText(0), L"1758");
    EXPECT_EQ(yards.GetUnitText(), L"yd");
    EXPECT_EQ(MakeImperialDistanceFromMetres(5000.0f).GetNumberTextAuto(), L"3.1");
    const UnitDistance miles = MakeImperialDistanceFromMetres(12000.0f);
    // 12000 m are 7.46 miles and yet lose their decimal, while 5000 m keep theirs as 3.1. The
    // limit for decimals is therefore not ten miles here.
    EXPECT_EQ(miles.GetNumberTextAuto(), L"7");
    EXPECT_EQ(miles.GetUnitText(), L"mi");
}

TEST(DistanceTextsTest, UsRoundingBelowAMileStaysInYards) {
    const RoundedDistance r = RoundImperialDistanceUS(1609);  // 1759 yards
    // Below a mile the yards are cut to whole hundreds, 1759 to 1700.
    EXPECT_EQ(r.value, 1700);
    EXPECT_EQ(r.unit, distance_unit::kYard);
    // Zero is reported in miles, not in yards.
    EXPECT_EQ(RoundImperialDistanceUS(0).unit, distance_unit::kMile);
    EXPECT_EQ(RoundImperialDistanceUS(3219).value, 2);
}

TEST(DistanceTextsTest, Speeds) {
    const UnitSpeed mph = MakeImperialSpeed(100.0f);
    EXPECT_FLOAT_EQ(mph.value, 62.137222f);
    EXPECT_EQ(mph.GetNumberText(0), L"62");
    EXPECT_EQ(mph.GetUnitText(), L"mph");
    EXPECT_EQ(UnitSpeed({1.0f, 0}).GetUnitText(), L"km/h");
    EXPECT_EQ(UnitSpeed({1.0f, 2}).GetUnitText(), L"mph");
    // A unit number without a text gives an empty string.
    EXPECT_EQ(UnitSpeed({1.0f, 5}).GetUnitText(), L"");
}

// The settings are read again on each call, so a change between two calls shows at once. There is
// no fixture here, so the test withdraws the override itself.
TEST(DistanceTextsTest, CurrentSettingsAreAskedForEveryText) {
    OverrideUnitSettingsForTesting(UnitSettings{true, UnitSettings::kUsEnglish});
    EXPECT_EQ(MakeDistanceTexts(300.0f).unitText, L"ft");
    OverrideUnitSettingsForTesting(UnitSettings{true, kUkEnglish});
    EXPECT_EQ(MakeDistanceTexts(300.0f).unitText, L"yd");
    EXPECT_EQ(MakeLocalImperialDistance(300.0f, kTextFeetSwitch, kTextYardSwitch).unit, distance_unit::kYard);
    OverrideUnitSettingsForTesting(std::nullopt);
}

}  // namespace
