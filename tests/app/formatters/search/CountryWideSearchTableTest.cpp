/*
 * Checks which country ids the shared country-wide table holds and how it judges a search result
 * by the country and federal state above it, including the behaviour after shutdown.
 */
#include "app/formatters/search/CountryWideSearchTable.h"

#include <gtest/gtest.h>

#include "tests/support/formatters/SearchResultTree.h"

namespace {

using testsupport::MakeCountry;
using testsupport::MakeResult;
using testsupport::MakeState;

class CountryWideSearchTableTest : public ::testing::Test {
protected:
    // The table is shared by the whole process and Shutdown ends it for good, so it is reset
    // before and after a test; otherwise GetInstance would keep returning null for whichever test
    // came next.
    void SetUp() override { CountryWideSearchTable::ResetForTesting(); }
    void TearDown() override { CountryWideSearchTable::ResetForTesting(); }
};

TEST_F(CountryWideSearchTableTest, HoldsTheListedCountriesWithEveryState) {
    const CountedPtr<CountryWideSearchTable> table = CountryWideSearchTable::GetInstance();
    ASSERT_TRUE(table);
    for (int32_t id : {1, 9, 11, 48, 50, 71, 83}) EXPECT_TRUE(table->Contains(id, 7)) << id;
    // Several of these ids sit right beside listed ones, such as 10 between 9 and 11 and 49
    // between 48 and 50, which would expose a table that worked with ranges too wide.
    for (int32_t id : {0, 10, 49, 72, 77, 82, 84, -1}) EXPECT_FALSE(table->Contains(id, 7)) << id;
}

TEST_F(CountryWideSearchTableTest, ResultsNeedACountryAndAFederalState) {
    const CountedPtr<CountryWideSearchTable> table = CountryWideSearchTable::GetInstance();
    const GeoResultPtr country48 = MakeCountry(48);
    EXPECT_TRUE(table->IsCountryWide(MakeResult(6, L"City", MakeState(country48, 3))));
    // The same state number under country 49 is refused, so the country decides here and not the
    // state.
    EXPECT_FALSE(table->IsCountryWide(MakeResult(6, L"City", MakeState(MakeCountry(49), 3))));
    EXPECT_FALSE(table->IsCountryWide(MakeResult(6, L"City", country48))) << "no federal state";
    EXPECT_FALSE(table->IsCountryWide(MakeResult(2, L"State", MakeResult(0, L"No ID")))) << "no attributes";
    EXPECT_FALSE(table->IsCountryWide(nullptr));
}

TEST_F(CountryWideSearchTableTest, IsGoneForGoodAfterShutdown) {
    // This reference is taken before the shutdown and keeps the table alive through its count,
    // although new callers get null.
    CountedPtr<CountryWideSearchTable> held = CountryWideSearchTable::GetInstance();
    CountryWideSearchTable::Shutdown();
    EXPECT_FALSE(CountryWideSearchTable::GetInstance());
    EXPECT_TRUE(held->Contains(48, 0)) << "a holder keeps its table";
}

}  // namespace
