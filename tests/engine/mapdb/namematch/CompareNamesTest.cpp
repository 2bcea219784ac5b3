#include <gtest/gtest.h>

#include "engine/mapdb/namematch/NameCollation.h"

namespace {

TEST(CompareNamesTest, AccentedLettersFollowTheirBaseLetterAndPrefixesSortFirst) {
    EXPECT_LT(CompareNames(L"Muller", L"M\u00fcller"), 0);
    EXPECT_LT(CompareNames(L"M\u00fcller", L"Mveller"), 0);
    EXPECT_LT(CompareNames(L"Ring", L"Ringstr"), 0);
    EXPECT_GT(CompareNames(L"Ringstr", L"Ring"), 0);
    EXPECT_EQ(CompareNames(L"Ring", L"Ring"), 0);
    EXPECT_EQ(CompareNames(nullptr, L"Ring"), 0);
    EXPECT_EQ(CompareNames(L"Ring", nullptr), 0);
    // Beyond Latin-1: after every Latin-1 letter, in code order.
    EXPECT_GT(CompareNames(L"\u0160ipka", L"Zagreb"), 0);
    EXPECT_LT(CompareNames(L"\u0160ipka", L"\u017dagreb"), 0);
}

}  // namespace
