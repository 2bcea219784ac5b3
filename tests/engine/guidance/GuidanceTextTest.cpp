// Distance texts, the text helpers and the rule words.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/guidance/rules/ZiduvavKeywords.h"
#include "engine/guidance/text/DistanceTextFormatter.h"
#include "engine/guidance/text/GuidanceTextHelpers.h"

namespace {

// Tables of inputs and expected texts for distances, number parsing, road numbers, voice languages
// and the rule words. A distance case gives the metres, the unit system and whether the unit is
// part of the text, which selects the formatter function that the parameterised test calls.
struct DistanceCase {
    int32_t metres;
    bool imperial;
    bool unit;
    const wchar_t* text;
};

class DistanceTextTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceTextTest, Formats) {
    const DistanceCase& c = GetParam();
    const std::wstring text = c.unit ? DistanceTextFormatter::FormatWithUnit(c.metres, c.imperial)
                                     : DistanceTextFormatter::FormatNumber(c.metres, c.imperial);
    EXPECT_EQ(text, c.text) << c.metres;
}

// Values are cut, not rounded. In metric, 199 gives 190 in tens, 250 gives 200 in hundreds, and
// 1999 gives 1.0km. In imperial, 182 m is 199.04 yards and gives 190yd, while 183 m is 200.1 and
// gives 200yd. Yards stop at 900 up to the mile: 1609 m still reads 900yd and 1610 m reads 1.0mls.
// The ".0" is dropped from 10 km and from 5 miles on, and without the unit.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DistanceTextTest,
    ::testing::Values(
        DistanceCase{0, false, true, L"0m"}, DistanceCase{9, false, true, L"0m"}, DistanceCase{95, false, true, L"90m"},
        DistanceCase{199, false, true, L"190m"}, DistanceCase{250, false, true, L"200m"},
        DistanceCase{999, false, true, L"900m"}, DistanceCase{1000, false, true, L"1.0km"},
        DistanceCase{1999, false, true, L"1.0km"}, DistanceCase{2500, false, true, L"2.0km"},
        DistanceCase{9999, false, true, L"9.0km"}, DistanceCase{10000, false, true, L"10km"},
        DistanceCase{10999, false, true, L"10km"}, DistanceCase{15600, false, true, L"15km"},
        DistanceCase{1999, false, false, L"1"}, DistanceCase{10999, false, false, L"10"},
        DistanceCase{0, true, true, L"0yd"}, DistanceCase{10, true, true, L"10yd"},
        DistanceCase{150, true, true, L"160yd"}, DistanceCase{182, true, true, L"190yd"},
        DistanceCase{183, true, true, L"200yd"}, DistanceCase{220, true, true, L"200yd"},
        DistanceCase{250, true, true, L"200yd"}, DistanceCase{500, true, true, L"500yd"},
        DistanceCase{822, true, true, L"800yd"}, DistanceCase{823, true, true, L"900yd"},
        DistanceCase{1609, true, true, L"900yd"}, DistanceCase{1610, true, true, L"1.0mls"},
        DistanceCase{3000, true, true, L"1.0mls"}, DistanceCase{8046, true, true, L"4.0mls"},
        DistanceCase{8047, true, true, L"5mls"}, DistanceCase{20000, true, true, L"12mls"},
        DistanceCase{1609, true, false, L"900"}, DistanceCase{3000, true, false, L"1"}));

TEST(GuidanceTextHelpersTest, Numbers) {
    // Leading blanks and a sign are accepted and parsing stops at the first other character. No
    // digits give 0, and a value too large is held at the 32-bit maximum.
    EXPECT_EQ(ParseInt(L"  -12abc"), -12);
    EXPECT_EQ(ParseInt(L"abc"), 0);
    EXPECT_EQ(ParseInt(L"99999999999"), 2147483647);
    EXPECT_EQ(ParseIntAsFloat(L"7.9"), 7.0f);
    // Copied into a string because a later setlocale call may overwrite the returned text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // German writes a decimal comma, yet the data files' point must still be read. If that locale
    // is not installed, setlocale changes nothing and the check runs under the current one.
    EXPECT_EQ(ParseFloat(L"7.9"), 7.9f) << (german ? "de_DE" : "C");
    EXPECT_EQ(ParseFloat(L" +2.5x"), 2.5f);
    EXPECT_EQ(ParseFloat(L"x"), 0.0f);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(GuidanceTextHelpersTest, CaseAndRoadNumbers) {
    // Built from code numbers so that the test does not depend on the source file's encoding.
    // Lowering adds 32, as in 196 to 228, works in place and returns the length.
    std::wstring text = {wchar_t(196), wchar_t(214), wchar_t(220), L'A', L'1'};
    EXPECT_EQ(ToLowerLatin1(text), 5u);
    EXPECT_EQ(text, (std::wstring{wchar_t(228), wchar_t(246), wchar_t(252), L'a', L'1'}));
    // A digit must follow the hyphen directly; the letter before it may be of either case or
    // absent.
    for (const wchar_t* yes : {L"I-95", L"i-5x", L"-12"}) EXPECT_TRUE(IsInterstateNumber(yes)) << yes;
    for (const wchar_t* no : {L"I-", L"US-1", L"I-x"}) EXPECT_FALSE(IsInterstateNumber(no)) << no;
    for (const wchar_t* yes : {L"M-5", L"CA-1", L"ca-99", L"E-3"}) EXPECT_TRUE(IsStateHighwayNumber(yes)) << yes;
    // FL and NY are states too, so a state's letters alone do not make a state highway number.
    for (const wchar_t* no : {L"FL-1", L"NY-9", L"US-1", L"TX-", L"CAL-1", L"CA-X1", L"CA1"}) {
        EXPECT_FALSE(IsStateHighwayNumber(no)) << no;
    }
    EXPECT_EQ(UsStateTable.size(), 50u);
}

TEST(GuidanceTextHelpersTest, VoiceLanguages) {
    EXPECT_TRUE(VoiceSpeaksNameLanguage(0, 102));
    EXPECT_FALSE(VoiceSpeaksNameLanguage(0, 202));
    EXPECT_FALSE(VoiceSpeaksNameLanguage(20, 65));
    EXPECT_TRUE(VoiceSpeaksNameLanguage(15, 165));
    EXPECT_TRUE(VoiceSpeaksNameLanguage(16, 26));
    EXPECT_FALSE(VoiceSpeaksNameLanguage(1, 2));
}

TEST(ZiduvavKeywordsTest, OrderAndIdentity) {
    namespace kw = ZiduvavKeywords;
    ASSERT_EQ(kw::kAll.size(), 64u);
    EXPECT_EQ(*kw::kAll[0], L"Left");
    EXPECT_EQ(kw::kAll[34], &kw::TS_Is_Part_Of_Roundabout);
    EXPECT_EQ(kw::kAll[51], &kw::TS_Is_Part_Of_Roundabout_Condition);
    EXPECT_EQ(*kw::kAll[63], L"REPLACEMENT");
    // Two keywords share one text and are told apart by address, so the list holds pointers and
    // their positions matter.
    EXPECT_NE(&kw::TS_Is_Part_Of_Roundabout, &kw::TS_Is_Part_Of_Roundabout_Condition);
    EXPECT_EQ(kw::TS_Is_Part_Of_Roundabout, kw::TS_Is_Part_Of_Roundabout_Condition);
    EXPECT_NE(std::wstring(L"roundabouts"), kw::Roundabouts);
    EXPECT_NE(std::wstring(L"Roundabouts "), kw::Roundabouts);
    // No other text occurs twice.
    for (size_t i = 0; i < kw::kAll.size(); ++i) {
        for (size_t j = i + 1; j < kw::kAll.size(); ++j) {
            // The pair with the shared text is the single exception allowed.
            if (i == 34 && j == 51) continue;
            EXPECT_NE(*kw::kAll[i], *kw::kAll[j]) << i << " " << j;
        }
    }
}

}  // namespace
