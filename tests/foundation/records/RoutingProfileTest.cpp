/*
 * Checks how the speed profile and the preference factors are filled from numbers separated by
 * "|", and what remains in them when the text is too short. Both keep what was read before the
 * text ran out and report the shortage through a valid flag or a false answer. Code that uses the
 * numbers therefore has to look at validity first.
 */
#include <gtest/gtest.h>

#include "foundation/records/RoutingPreferenceFactors.h"
#include "foundation/records/RoutingSpeedProfile.h"

namespace {

TEST(RoutingSpeedProfileTest, FillsBothRowsAndName) {
    RoutingSpeedProfile p;
    EXPECT_FALSE(p.valid);
    EXPECT_EQ(p.vehicleType, 1);
    // The empty fields at the start of "||90|..." are skipped, so 90 lands in element 0 and not in
    // element 2.
    EXPECT_TRUE(p.Fill(3, L"10|20|30|40|50|60|70|80", L"||90|100|110|120|130|140|150|160"));
    EXPECT_TRUE(p.valid);
    EXPECT_EQ(p.vehicleType, 3);
    EXPECT_EQ(p.citySpeeds[7], 80);
    EXPECT_EQ(p.openRoadSpeeds[0], 90);
    EXPECT_EQ(p.openRoadSpeeds[7], 160);
    EXPECT_EQ(p.name, L"");
    // Parse takes everything from one text: the type, eight city speeds, eight open road speeds
    // and the name; the field after the name is ignored.
    ASSERT_TRUE(p.Parse(L"2|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|Truck|extra"));
    EXPECT_EQ(p.name, L"Truck");
}

TEST(RoutingSpeedProfileTest, SevenCitySpeedsLeaveItInvalidWithWhatWasRead) {
    RoutingSpeedProfile p;
    // Fill answers true even though the eighth city speed is missing, so its answer does not stand
    // for valid.
    EXPECT_TRUE(p.Fill(2, L"1|2|3|4|5|6|7", L""));
    EXPECT_FALSE(p.valid);
    EXPECT_EQ(p.vehicleType, 2);
    EXPECT_EQ(p.citySpeeds[6], 7);
    EXPECT_EQ(p.citySpeeds[7], 0);
    EXPECT_FALSE(p.Parse(L"|||"));
}

// Joins count copies of value without a separator at the end: Numbers(3, L"2") gives "2|2|2".
std::wstring Numbers(int count, const wchar_t* value) {
    std::wstring s;
    for (int i = 0; i < count; ++i) s += (i ? L"|" : L"") + std::wstring(value);
    return s;
}

TEST(RoutingPreferenceFactorsTest, ValidOnlyWithTwentyNumbers) {
    // The three texts are read as one run of numbers: 8 + 8 + 4 fills all 20 factors, 8 + 8 + 3
    // stops at 19 and leaves factors[19] at 1, and the surplus of 8 + 8 + 10 is ignored.
    const struct {
        int a, b, c;
        bool valid;
    } cases[] = {{8, 8, 4, true}, {8, 8, 3, false}, {8, 8, 10, true}};
    for (const auto& c : cases) {
        RoutingPreferenceFactors f;
        EXPECT_EQ(f.Fill(Numbers(c.a, L"2"), Numbers(c.b, L"2"), Numbers(c.c, L"0.5")), c.valid) << c.c;
        EXPECT_FLOAT_EQ(f.factors[16], 0.5f);
        EXPECT_FLOAT_EQ(f.factors[19], c.valid ? 0.5f : 1.0f);  // unread factors keep their value
    }
}

TEST(RoutingPreferenceFactorsTest, MultiplyOnlyWhenBothAreValid) {
    RoutingPreferenceFactors a, b, invalid;
    ASSERT_TRUE(a.Parse(Numbers(20, L"2")));
    ASSERT_TRUE(b.Parse(Numbers(20, L"1.5")));
    (void)invalid.Parse(Numbers(19, L"7"));
    // The 7s read into the invalid operand must not leak in: 2 stays 2 and does not become 14.
    a.MultiplyBy(invalid);
    EXPECT_FLOAT_EQ(a.factors[0], 2.0f);
    a.MultiplyBy(b);
    // 2 * 1.5 = 3, checked on the last factor to show that the loop reaches the end.
    EXPECT_FLOAT_EQ(a.factors[19], 3.0f);
    invalid.MultiplyBy(a);
    EXPECT_FLOAT_EQ(invalid.factors[0], 7.0f);
}

}  // namespace
