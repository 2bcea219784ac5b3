/*
 * Pins the order in which names sort, first by sign and then by exact weight. It also ties the
 * general functions to the named ones: CompareNames must agree with AccentOrderCompare, and
 * CompareNamesPrimary with DictionaryCompare.
 */
#include <gtest/gtest.h>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/SortWeights.h"

namespace {

TEST(CompareNamesTest, AccentedLettersFollowTheirBaseLetterAndPrefixesSortFirst) {
    EXPECT_LT(CompareNames(L"Muller", L"M\u00fcller"), 0);
    // By plain character code U+00FC would sort after 'v'; here it has to stay between 'u' and
    // 'v'.
    EXPECT_LT(CompareNames(L"M\u00fcller", L"Mveller"), 0);
    EXPECT_LT(CompareNames(L"Ring", L"Ringstr"), 0);
    EXPECT_GT(CompareNames(L"Ringstr", L"Ring"), 0);
    EXPECT_EQ(CompareNames(L"Ring", L"Ring"), 0);
    // A null name compares as equal to anything, so a result of 0 does not prove that the names
    // are the same.
    EXPECT_EQ(CompareNames(nullptr, L"Ring"), 0);
    EXPECT_EQ(CompareNames(L"Ring", nullptr), 0);
    // Beyond Latin-1: after every Latin-1 letter, in code order.
    EXPECT_GT(CompareNames(L"\u0160ipka", L"Zagreb"), 0);
    EXPECT_LT(CompareNames(L"\u0160ipka", L"\u017dagreb"), 0);
}

}  // namespace

namespace {

TEST(CompareNamesTest, WideDictionaryAndAccentOrderAreTheNamedComparisons) {
    const int32_t* dictionary = SortWeightsAccentedNoCase();
    // The result is the weight difference at the first unequal position. A name that has ended
    // weighs 0 there, which leaves the weight of 'c' alone.
    EXPECT_EQ(DictionaryCompare(L"abc", L"ab"), dictionary['c']);
    EXPECT_EQ(DictionaryCompare(L"ab", L"abc"), -dictionary['c']);
    EXPECT_EQ(DictionaryCompare(L"Bonn", L"BONN"), 0);
    EXPECT_EQ(DictionaryCompare("abc", "ab"), dictionary['c']);
    EXPECT_EQ(DictionaryCompare(static_cast<const wchar_t*>(nullptr), L"x"), 0);
    EXPECT_GT(AccentOrderCompare(L"Bonn", L"BONN"), 0);  // code order: capitals first
    EXPECT_EQ(CompareNames(L"M\u00fcller", L"Mveller"), AccentOrderCompare(L"M\u00fcller", L"Mveller"));
    EXPECT_EQ(CompareNamesPrimary(L"Ax", L"\u00c4x"), DictionaryCompare(L"Ax", L"\u00c4x"));
    // Two different characters above 255 never weigh alike, in either table.
    EXPECT_NE(DictionaryCompare(L"\u0160", L"\u0161"), 0);
    EXPECT_GT(DictionaryCompare(L"\u0160", L"\u00ff"), 0);
    // The low byte of U+0100 is 0, so a lookup by that byte would sort it before everything.
    EXPECT_GT(AccentOrderCompare(L"\u0100", L"\u00fe"), 0);
}

}  // namespace
