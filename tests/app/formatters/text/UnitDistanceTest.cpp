/*
 * Checks the choice of unit, the coarse rounding and the number texts on which the distance
 * displays rest. The Make functions scale a value and pick its unit, the Round functions reduce
 * whole metres to a round figure, and NumberText prints with the decimals cut off. The tables sit
 * close to the switch points, because an error there shows up as a wrong unit.
 */
#include "app/formatters/text/UnitDistance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    float value;
    const wchar_t* number;
    const wchar_t* unit;
};

TEST(UnitDistanceTest, MetricDistancesPickTheirUnit) {
    // From 1000 m the unit is kilometres, and from 10 km the value is made whole. 10999 m
    // therefore read "10" even when one decimal is asked for.
    const ShownCase cases[] = {{999.0f, L"999", L"m"}, {1000.0f, L"1", L"km"},   {1500.0f, L"1.5", L"km"},
                               {10000.0f, L"10", L"km"}, {10999.0f, L"10", L"km"}, {0.0f, L"0", L"m"}};
    for (const ShownCase& c : cases) {
        const UnitDistance d = MakeMetricDistance(c.value);
        EXPECT_EQ(d.GetNumberText(1), c.number) << c.value;
        EXPECT_EQ(d.GetUnitText(), c.unit) << c.value;
    }
    // fractional records whether the scaled value may still carry decimals.
    EXPECT_EQ(MakeMetricDistance(1500.0f).fractional, 1);
    EXPECT_EQ(MakeMetricDistance(10999.0f).fractional, 0);
}

// The input is in yards, yet the switch to miles comes at 1609 and not at 1760. That is why 1609
// yards read 0.9 miles.
TEST(UnitDistanceTest, YardListValuesPickTheirUnit) {
    const ShownCase cases[] = {
        {1608.0f, L"1608", L"yd"}, {1609.0f, L"0.9", L"mi"}, {1760.0f, L"1", L"mi"}, {5000.0f, L"2.8", L"mi"}};
    for (const ShownCase& c : cases) {
        const UnitDistance d = MakeImperialDistance(c.value);
        EXPECT_EQ(d.GetNumberText(1), c.number) << c.value;
        EXPECT_EQ(d.GetUnitText(), c.unit) << c.value;
    }
}

struct RoundCase {
    int32_t metres;
    int32_t value;
    DistanceUnit unit;
};

TEST(UnitDistanceTest, RoundingSteps) {
    using namespace distance_unit;
    // Metres are cut towards zero, to tens below 200 and to hundreds from there: 199 gives 190,
    // 999 gives 900 and -15 gives -10. Zero is reported in kilometres, while 7 m become 0 in
    // metres.
    const RoundCase metric[] = {{0, 0, kKilometre},  {7, 0, kMetre},        {199, 190, kMetre},
                                {200, 200, kMetre}, {999, 900, kMetre},     {1000, 1, kKilometre},
                                {2999, 2, kKilometre}, {-15, -10, kMetre}};
    for (const RoundCase& c : metric) {
        const RoundedDistance r = RoundMetricDistance(c.metres);
        EXPECT_EQ(r.value, c.value) << c.metres;
        EXPECT_EQ(r.unit, c.unit) << c.metres;
    }
    // Metres are turned into yards before the cut: 180 m are 196 yd and give 190, 1609 m are 1759
    // yd and give 1700. One metre more makes it a mile.
    const RoundCase imperial[] = {{0, 0, kMile},       {100, 100, kYard}, {180, 190, kYard},
                                  {1609, 1700, kYard}, {1610, 1, kMile},  {3219, 2, kMile}};
    for (const RoundCase& c : imperial) {
        const RoundedDistance r = RoundImperialDistance(c.metres);
        EXPECT_EQ(r.value, c.value) << c.metres;
        EXPECT_EQ(r.unit, c.unit) << c.metres;
    }
}

TEST(UnitDistanceTest, NumberTextsAreCutAndLoseTrailingZeros) {
    struct Case {
        float value;
        int32_t decimals;
        const wchar_t* text;
    };
    const Case cases[] = {
        {250.0f, 1, L"250"},  {999.5f, 1, L"999.5"}, {1.0f, 1, L"1"},   {1.96f, 1, L"1.9"}, {12.0f, 1, L"12"},
        {12.7f, 0, L"12"},    {0.0f, 1, L"0"},       {-2.5f, 1, L"-2.5"}, {100.0f, 0, L"100"},
        // Only zeros at the end go: a zero inside the decimals stays.
        {1.05f, 2, L"1.05"}, {10.5f, 3, L"10.5"},   {2.0f, 6, L"2"},   {3.25f, 9, L"3.25"},
        // No decimals asked for below zero either.
        {7.5f, -1, L"7"}};
    // 1.96 with one decimal gives 1.9, since digits are cut and not rounded. Asking for more
    // decimals than the value has adds no zeros.
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(UnitDistanceTest, ExtremeValuesStayInsideTheBuffer) {
    const std::wstring huge = NumberText(3.4e38f, 1);
    // 3.4e38 has 39 digits before the point, and the zero decimal is dropped. The negative value
    // needs one more character for its sign.
    EXPECT_EQ(huge.size(), 39u);
    EXPECT_EQ(huge.substr(0, 4), L"3399");
    EXPECT_EQ(NumberText(-3.4e38f, 1).size(), 40u);
    // Whole kilometres and miles of huge values saturate instead of overflowing.
    EXPECT_EQ(MakeMetricDistance(3.4e38f).unit, distance_unit::kKilometre);
    // A negative value lies below every switch point, so it keeps the small unit however large its
    // size is.
    EXPECT_EQ(MakeImperialDistance(-3.4e38f).unit, distance_unit::kYard);
    EXPECT_EQ(RoundImperialDistance(INT32_MAX).unit, distance_unit::kMile);
    EXPECT_FALSE(MakeMetricDistance(3.4e38f).GetNumberText(1).empty());
}

TEST(UnitDistanceTest, UnitTexts) {
    // The position in this table is the unit number. Two neighbouring numbers share the text "mi".
    const wchar_t* texts[] = {L"km", L"mi", L"mi", L"m", L"dm", L"cm", L"mm", L"yd", L"ft", L"inch"};
    for (int unit = 0; unit < 10; ++unit) EXPECT_EQ(UnitDistance({1.0f, unit, 0}).GetUnitText(), texts[unit]);
    // Numbers outside the table, below or above, give an empty text.
    for (const int unit : {-1, 10, 1000}) EXPECT_EQ(UnitDistance({1.0f, unit, 0}).GetUnitText(), L"") << unit;
}

}  // namespace
