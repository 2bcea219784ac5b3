/*
 * Checks that a stored destination text becomes a chain from street up to country that writes the
 * same text again, and that an unregistered kind or an empty text gives no result.
 */
#include "search/results/ResultChainParser.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

TEST(ResultChainParserTest, ReadsStoredDestinationsWithTheRegisteredKinds) {
    const resultkinds::ScopedKinds kinds{{0, 2, 6}, {9}};
    ResultChainParser parser;
    const GeoResultPtr leaf = parser.ParseChain(L"[9]|Hauptstr.||9.50000|48.25000[6]|Ulm|[2]|BW|[0]|D|", nullptr);
    EXPECT_EQ(resultkinds::KindsOf(leaf), (std::vector<int>{9, 6, 2, 0}));
    EXPECT_EQ(leaf->GetChainKey(), L"[9]|Hauptstr.||9.50000|48.25000[6]|Ulm|[2]|BW|[0]|D|");
    EXPECT_FALSE(parser.ParseChain(L"[7]|x|", nullptr));
    EXPECT_FALSE(parser.ParseChain(L"", nullptr));
}

}  // namespace
