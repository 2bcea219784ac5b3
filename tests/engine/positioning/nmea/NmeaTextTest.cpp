// The text helpers of the sentence formats: escapes, template splitting, decimals, epoch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/positioning/nmea/NmeaText.h"

namespace {

// Runs the free text helpers over tables of inputs and expected results. UnescapeHex changes its
// argument in place, so each row works on a copy; the other helpers return a value. The rows that
// matter most are malformed or borderline input, since none of these helpers reports an error.
TEST(NmeaTextTest, UnescapeHexReplacesEscapesUntilDoubleCaret) {
    const struct {
        std::wstring in;
        std::wstring out;
    } cases[] = {
        {L"^0D^0A", L"\r\n"},
        {L"a^41b^42", L"aAbB"},
        {L"^0d^0a", L"\r\n"},       // either case
        {L"^^0D", L"^^0D"},         // two carets end the unescaping and stay
        {L"^0D^^0A", L"\r^^0A"},
        {L"x^4", L"x^4"},           // fewer than two characters follow
        {L"^", L"^"},
        {L"^5E41", L"^41"},         // the search goes on after the replacement
        {L"^G0", std::wstring(1, static_cast<wchar_t>(16 * 16))},  // 'G' counts as 16
        {L"", L""},
    };
    for (const auto& c : cases) {
        std::wstring text = c.in;
        UnescapeHex(text);
        EXPECT_EQ(text, c.out) << std::string(c.in.begin(), c.in.end());
    }
}

// Only one empty item is dropped, and only at the very end: "A,," splits into "A", "" and "", and
// loses the last. Empty items elsewhere must stay, because they hold the positions of unnamed
// fields.
TEST(NmeaTextTest, SplitTemplateDropsOnlyAnEmptyLastItem) {
    const struct {
        std::wstring in;
        std::vector<std::wstring> out;
    } cases[] = {
        {L"GPVTG,course,,,,,,speed,", {L"GPVTG", L"course", L"", L"", L"", L"", L"", L"speed"}},
        {L"", {}},
        {L"GPGGA", {L"GPGGA"}},
        {L"A,,", {L"A", L""}},
        {L",", {L""}},
        {L",b", {L"", L"b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitTemplate(c.in), c.out) << std::string(c.in.begin(), c.in.end());
    }
}

// Reading stops at the first character that does not fit, so "1.2.3" gives 1.2. A leading blank
// already stops it and gives 0.
TEST(NmeaTextTest, ParseDecimalReadsSignDigitsAndOneSeparator) {
    const struct {
        std::wstring in;
        double out;
    } cases[] = {
        {L"12.5", 12.5}, {L"-3,25", -3.25}, {L"7x", 7.0}, {L"1.2.3", 1.2}, {L"abc", 0.0},
        {L"", 0.0},      {L"-", 0.0},       {L" 5", 0.0}, {L"19.", 19.0}, {L"1.851998", 1.851998},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDecimal(c.in), c.out) << std::string(c.in.begin(), c.in.end());
}

TEST(NmeaTextTest, EpochSecondsCountsFrom1970AndCarriesOverlongTimes) {
    EXPECT_EQ(EpochSeconds({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(EpochSeconds({2008, 8, 26, 12, 35, 19}), 1219754119);
    EXPECT_EQ(EpochSeconds({2000, 2, 29, 0, 0, 0}), 951782400);
    // 23:59:59 of the day before, written as -1 second.
    EXPECT_EQ(EpochSeconds({2008, 8, 26, 0, 0, -1}), 1219708799);
    // Hour 24 of the 25th is midnight of the 26th, 1219708800, plus 31 seconds.
    EXPECT_EQ(EpochSeconds({2008, 8, 25, 24, 0, 31}), 1219708831);
}

}  // namespace
