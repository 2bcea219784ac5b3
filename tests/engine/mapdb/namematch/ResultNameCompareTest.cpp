/*
 * Checks the order of result names and the weight tables behind it: differences in dictionary
 * weight, accents placed after their base letter, and single values of each named table.
 */
#include <gtest/gtest.h>

#include "engine/mapdb/namematch/ResultNameCompare.h"
#include "engine/mapdb/namematch/SortWeights.h"

namespace {

// Only the direction matters in the table below; the size of a result depends on the weights.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(ResultNameCompareTest, DictionaryOrder) {
    const int32_t* w = SortWeightsAccentedNoCase();
    EXPECT_EQ(ResultNameCompare("abc", "ab"), w['c']);
    EXPECT_EQ(ResultNameCompare("ab", "abc"), -w['c']);
    EXPECT_EQ(ResultNameCompare("Bonn", "BONN"), 0);
    EXPECT_EQ(ResultNameCompare(nullptr, "x"), 0);
    EXPECT_EQ(ResultNameCompare("x", nullptr), 0);
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // An umlaut decides only between otherwise near names: it comes after "Apfel" yet still before
    // "Bach".
    const Case cases[] = {
        {"apfel", "Birne", -1},
        {"\xC4pfel", "Apfel", 1},   // accents only after their base letter
        {"\xC4pfel", "Bach", -1},
        {"9er", "Acht", -1},        // digits before letters
        {"A-B", "A B", 0},          // signs weigh alike
    };
    for (const Case& c : cases) EXPECT_EQ(Sign(ResultNameCompare(c.a, c.b)), c.sign) << c.a << " " << c.b;
}

TEST(ResultNameCompareTest, NamedTablesAreTheCollationTables) {
    // Letters lie 32 apart, which leaves room for accented forms. 'u' weighs 3744 and 'v' 3776, so
    // 0xFC at 3745 falls between them.
    EXPECT_EQ(SortWeightsPlain()['a'], 'a' * 32);
    EXPECT_EQ(SortWeightsNoCase()['a'], 'A' * 32);
    EXPECT_EQ(SortWeightsGermanCase()[0xFC], 'u' * 32 + 1);
    EXPECT_EQ(SortWeightsGermanNoCase()[0xDF], 's' * 32 + 1);
    EXPECT_EQ(SortWeightsAccented()[0xFF], 'y' * 32 + 2);
    EXPECT_EQ(SortWeightsAccentedNoCase()[0xF0], 1024);
    EXPECT_EQ(LetterFoldTable()[0xE7], 'C');
    EXPECT_EQ(LetterFoldTable()[0xFE], ' ');
}

}  // namespace
