// Name filters over the name matcher, and the stage masks of search levels.
#include "engine/mapdb/namematch/NameFilter.h"

#include <gtest/gtest.h>

#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"

namespace {

TEST(SearchLevelMaskTest, OneStageMorePerLevel) {
    const int expected[] = {1, 7, 39, 295, 2343, 1, 1};
    const int levels[] = {0, 1, 2, 3, 4, 5, -1};
    for (size_t i = 0; i < std::size(levels); ++i) EXPECT_EQ(SearchLevelMask(levels[i]), expected[i]) << levels[i];
}

TEST(NameFilterTest, MatchesByPrefixInTheCodePage) {
    const NameFilter filter(L"m\u00fc", SearchLevelMask(1));
    NextLetterSet context;
    EXPECT_TRUE(filter.Matches(L"M\u00fcller", &context));
    EXPECT_TRUE(context.Contains('L'));
    EXPECT_FALSE(filter.Matches(L"Moller", nullptr));
    EXPECT_FALSE(filter.Matches(nullptr, nullptr));

    // The empty filter accepts every name, the empty one included.
    const NameFilter all(nullptr, SearchLevelMask(0));
    EXPECT_TRUE(all.Matches(L"", nullptr));
    EXPECT_TRUE(all.Matches(L"Zwickau", nullptr));
}

}  // namespace
