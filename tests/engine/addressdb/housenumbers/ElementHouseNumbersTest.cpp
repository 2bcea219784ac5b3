/*
 * Covers the arithmetic of house numbers and of the ranges stored per street element. HouseNumber
 * is tested first, since the ranges rest on its ordering and its difference. Match then turns a
 * wanted number into a step index, a count and a side, while ListNumbers goes the other way and
 * writes out the numbers a range stands for. Most tests are tables whose text column names the
 * failing case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/housenumbers/HouseNumberRanges.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"

namespace {

// The letter is held as its character code, with 0 for none, so a plain number sorts before its
// lettered ones.
HouseNumber N(uint32_t number, char suffix = 0) { return {number, static_cast<uint16_t>(suffix)}; }

TEST(HouseNumberTest, ParseReadsTheNumberAndAFollowingLetterWithoutConsumingIt) {
    // The suffix is raised to upper case, and stop points at the letter, not behind it: "12a"
    // stops at 2. Leading blanks are skipped. After a zero no letter is taken, and text without
    // digits leaves stop at the start.
    const struct {
        const wchar_t* text;
        uint32_t number;
        uint16_t suffix;
        size_t stop;
    } cases[] = {
        {L"12a", 12, 'A', 2}, {L"0a", 0, 0, 1}, {L"Haus", 0, 0, 0}, {L" 7B", 7, 'B', 2}, {L"15-17", 15, 0, 2}, {L"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const wchar_t* stop = nullptr;
        const HouseNumber n = HouseNumber::Parse(c.text, &stop);
        EXPECT_EQ(n.number, c.number) << c.text;
        EXPECT_EQ(n.suffix, c.suffix) << c.text;
        EXPECT_EQ(static_cast<size_t>(stop - c.text), c.stop) << c.text;
    }
}

TEST(HouseNumberTest, OrderDifferenceAndText) {
    EXPECT_TRUE(N(12) < N(12, 'A'));
    EXPECT_TRUE(N(12, 'A') < N(12, 'B'));
    EXPECT_TRUE(N(12, 'B') < N(13));
    // Letters count from A = 1: the numbers differ by 1 and B adds 2, which gives 3.
    EXPECT_EQ(HouseNumber::Difference(N(12, 'B'), N(11)), 3);
    // With equal numbers the distance between the letters counts and has no sign, so swapping the
    // two gives 1 again.
    EXPECT_EQ(HouseNumber::Difference(N(12), N(12, 'A')), 1);
    EXPECT_EQ(HouseNumber::Difference(N(12, 'A'), N(12)), 1);
    EXPECT_EQ(HouseNumber::Difference(N(12, 'C'), N(12, 'A')), 2);
    // When the first number is the smaller one, the other's letter does not enter: 11 - 12 = -1.
    EXPECT_EQ(HouseNumber::Difference(N(11), N(12, 'A')), -1);
    EXPECT_EQ(N(12, 'A').Format(), L"12A");
    EXPECT_EQ(N(4000000000u).Format(), L"4000000000");
    // Numbers and letters as a damaged card may give them: taken in 64 bits, no wrap.
    EXPECT_EQ(HouseNumber::Difference(HouseNumber{0x7FFFFF00u, 0xFFFF}, N(1)), int64_t{0x7FFFFEFF} + 0xFFFF - 64);
    EXPECT_EQ(HouseNumber::Difference(HouseNumber{0x80000000u, 1}, N(0)), int64_t{0x80000000} + 1 - 64);
    EXPECT_EQ(HouseNumber::Difference(N(1), N(0xFFFFFFFFu)), -int64_t{0xFFFFFFFE});
}

HouseNumberRanges Side(int32_t leftScheme, std::vector<HouseNumber> left, int32_t rightScheme = 0,
                       std::vector<HouseNumber> right = {}) {
    HouseNumberRanges r;
    r.leftScheme = leftScheme;
    r.left = std::move(left);
    r.rightScheme = rightScheme;
    r.right = std::move(right);
    return r;
}

TEST(ElementHouseNumbersTest, MatchGivesStepsFromTheFirstEndAndTheSide) {
    HouseNumberRanges descending = Side(3, {N(9), N(1)});
    // Mode 0 with ends 10 and 4 finds 7 between them but counts no steps, so the position is index
    // 0 of 1.
    HouseNumberRanges otherMode = Side(5, {N(10), N(4)});
    otherMode.interpolationMode = 0;
    // Here the even numbers are on the left and the odd ones on the right. The wanted number's
    // parity picks the side: 5 is found on the right at (5 - 1) / 2 = 2, and 4 on the left at (4 -
    // 2) / 2 = 1.
    HouseNumberRanges combinedOddEven;
    combinedOddEven.combinedScheme = 3;
    combinedOddEven.left = {N(2), N(10)};
    combinedOddEven.right = {N(1), N(9)};
    // Steps count from the end stored first: in 9 to 1 the 7 is at (9 - 7) / 2 = 1. A lettered end
    // makes the step 1, so 10 to 12B has 2 + 2 steps and 5 places, with 12A at 3. If the first
    // pair is empty the last one is used: 15 in 11 to 21 is at 2 of 6.
    const struct {
        const char* what;
        HouseNumberRanges ranges;
        HouseNumber wanted;
        bool found;
        uint32_t index, count;
        uint8_t side;
    } cases[] = {
        {"odd scheme", Side(3, {N(1), N(9)}), N(5), true, 2, 5, 0},
        {"stored falling", descending, N(5), true, 2, 5, 0},
        {"stored falling, 7", descending, N(7), true, 1, 5, 0},
        {"even scheme rejects odd", Side(2, {N(1), N(9)}), N(5), false, 0, 0, 0},
        {"right side", Side(3, {N(1), N(9)}, 2, {N(2), N(10)}), N(6), true, 2, 5, 1},
        {"every number", Side(4, {N(1), N(9)}), N(6), true, 5, 9, 0},
        {"suffix end makes step 1", Side(2, {N(10), N(12, 'B')}), N(12, 'A'), true, 3, 5, 0},
        {"listed", Side(15, {N(3), N(5), N(8)}), N(8), true, 2, 3, 0},
        {"listed misses", Side(15, {N(3), N(5), N(8)}), N(4), false, 0, 0, 0},
        {"one number", Side(5, {N(7)}), N(7), true, 0, 1, 0},
        {"other mode between neighbours", otherMode, N(7), true, 0, 1, 0},
        {"last pair when the first is empty", Side(3, {N(0), N(0), N(11), N(21)}), N(15), true, 2, 6, 0},
        {"combined odd/even picks the odd side", combinedOddEven, N(5), true, 2, 5, 1},
        {"combined odd/even picks the even side", combinedOddEven, N(4), true, 1, 5, 0},
        {"unknown scheme", Side(7, {N(1), N(9)}), N(5), false, 0, 0, 0},
        {"a stretch of all 32 bits counts without wrapping", Side(4, {N(1), N(0xFFFFFFFFu)}), N(0xFFFFFFFEu), true,
         0xFFFFFFFDu, 0xFFFFFFFFu, 0},
    };
    for (const auto& c : cases) {
        HouseNumberPosition at;
        ASSERT_EQ(c.ranges.Match(c.wanted, at), c.found) << c.what;
        // After a miss only the return value is checked, so nothing is promised about the
        // position.
        if (!c.found) continue;
        EXPECT_EQ(at.index, c.index) << c.what;
        EXPECT_EQ(at.count, c.count) << c.what;
        EXPECT_EQ(at.side, c.side) << c.what;
    }
}

TEST(ElementHouseNumbersTest, ListNumbersExpandsRangesAndSortsAsText) {
    // Unlike Match, the listing keeps the scheme's step between numbers and adds letters only at
    // the end: even 10 to 12B gives 10, 12, 12A, 12B. A range from a bare 7 to 7B gives just its
    // two ends. Zeros in a list are skipped, and the order is that of text, so 12 comes before 8.
    const struct {
        const char* what;
        HouseNumberRanges ranges;
        std::vector<std::wstring> expected;
    } cases[] = {
        {"suffix end", Side(2, {N(10), N(12, 'B')}), {L"10", L"12", L"12A", L"12B"}},
        {"equal numbers", Side(4, {N(7, 'A'), N(7, 'C')}), {L"7A", L"7B", L"7C"}},
        {"equal, one suffix", Side(4, {N(7), N(7, 'B')}), {L"7", L"7B"}},
        {"text order", Side(2, {N(8), N(12)}), {L"10", L"12", L"8"}},
        {"listed, both sides", Side(5, {N(3), N(0), N(9)}, 14, {N(4), N(5)}), {L"3", L"4", L"5", L"9"}},
        {"no pair", Side(2, {N(8)}), {}},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> out;
        // The return value tells whether anything was listed; a single number is no range and
        // gives false.
        EXPECT_EQ(c.ranges.ListNumbers(out), !c.expected.empty()) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(ElementHouseNumbersTest, ListNumbersStopsAtTenThousandPerElement) {
    // The even side alone has 20000 numbers and uses up the budget. That is why the first text is
    // "10": had the odd side added anything, "1" would come first.
    const struct {
        const char* what;
        HouseNumberRanges ranges;
        std::wstring first;
    } cases[] = {
        {"1 to 2^31", Side(4, {N(1), N(0x80000000u)}), L"1"},
        {"both sides share the budget", Side(2, {N(2), N(40000)}, 3, {N(1), N(40001)}), L"10"},
        {"letters up to the last code", Side(4, {N(7, 'A'), HouseNumber{7, 0xFFFF}}), L"7A"},
        {"near the 32-bit end", Side(4, {N(0xFFFFFF00u), N(0xFFFFFFFFu, 'B')}), L"4294967040"},
    };
    for (const auto& c : cases) {
        // The list may already hold names from other elements. They must survive, and they do not
        // count towards the cap: 10000 new ones plus this one make 10001.
        std::vector<std::wstring> out{L"kept"};
        EXPECT_TRUE(c.ranges.ListNumbers(out)) << c.what;
        EXPECT_LE(out.size(), 10001u) << c.what;
        EXPECT_NE(std::find(out.begin(), out.end(), L"kept"), out.end()) << c.what;
        EXPECT_EQ(out.front(), c.first) << c.what;
    }
    // Without the cap the stretch near the end of 32 bits lists every number once.
    std::vector<std::wstring> out;
    // From 0xFFFFFFF0 to 0xFFFFFFFF are 16 numbers, and the last adds A and B. A 32-bit counter
    // would wrap to 0 after the last number and never pass the end.
    EXPECT_TRUE(Side(4, {N(0xFFFFFFF0u), N(0xFFFFFFFFu, 'B')}).ListNumbers(out));
    EXPECT_EQ(out.size(), 16u + 2u);
}

TEST(ElementHouseNumbersTest, FromRecordTakesKindSchemesNumbersAndPositionedFlag) {
    HouseNumberRecord record;
    record.reserved = 3;
    record.leftScheme = 13;
    record.rightScheme = 12;
    // The pair of zeros is carried over as it stands; skipping empty entries is left to Match and
    // ListNumbers.
    record.left = {{5, 'A'}, {0, 0}};
    // A stored -1 is reinterpreted as unsigned and becomes the largest 32-bit number.
    record.right = {{-1, -1}};
    record.wide = 0;
    const HouseNumberRanges r = HouseNumberRanges::FromRecord(record);
    EXPECT_EQ(r.combinedScheme, 3u);
    EXPECT_EQ(r.leftScheme, 13);
    EXPECT_EQ(r.rightScheme, 12);
    ASSERT_EQ(r.left.size(), 2u);
    EXPECT_EQ(r.left[0].suffix, 'A');
    EXPECT_EQ(r.right[0].number, 0xFFFFFFFFu);
    EXPECT_EQ(r.interpolationMode, 0u);
    HouseNumberRanges reset = r;
    reset.Reset();
    EXPECT_TRUE(reset.left.empty() && reset.right.empty());
    // Reset returns the mode to 1, not to 0 like the combined scheme.
    EXPECT_EQ(reset.interpolationMode, 1u);
    EXPECT_EQ(reset.combinedScheme, 0u);
}

}  // namespace
