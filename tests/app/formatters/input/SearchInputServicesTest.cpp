/*
 * Checks the standing SearchInputServices, which answer their questions by running searches made
 * by the registered creators. Without creators a count is -1 and lookups find nothing; with them
 * the answers come from the results the searches list. The creators are global, so the fixture
 * clears them after a test.
 */
#include "app/formatters/input/SearchInputServices.h"

#include <gtest/gtest.h>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "tests/app/formatters/input/InputTestKit.h"

namespace {

using namespace input_kind;

class StandingInputSearchesTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Passing null lifts the override, so CurrentSearchInputServices returns the standing
        // services. It has to follow the base SetUp to have the last word.
        OverrideSearchInputServicesForTesting(nullptr);
    }
    void TearDown() override {
        // The country creator refers to local variables of the test and must not stay registered
        // after they are gone.
        ClearSearchCreators();
        InputTest::TearDown();
    }
};

TEST_F(StandingInputSearchesTest, CountriesAndEntriesComeFromTheSearchCreators) {
    SearchInputServices& standing = CurrentSearchInputServices();
    const GeoResultPtr place = searchtest::Chain({{kCountry, L"Germany"}, {kCity, L"Ulm"}});
    // No searches to make: nothing can be counted or found.
    EXPECT_EQ(standing.CountCountries(2), -1);
    EXPECT_FALSE(standing.FirstCountry());
    EXPECT_FALSE(standing.HasPlaceEntries(place));

    const GeoResultPtr germany = searchtest::Chain({{kCountry, L"Germany"}});
    const GeoResultPtr austria = searchtest::Chain({{kCountry, L"Austria"}});
    std::vector<std::wstring> asked;
    // Logs a request as text, level and code; the expected "|-1|-1" is an empty text with -1 for
    // both numbers.
    SetCountrySearchCreator([&](const std::wstring& text, int level, int32_t code) {
        asked.push_back(text + L"|" + std::to_wstring(level) + L"|" + std::to_wstring(code));
        return testsupport::MakeListedSearch(nullptr, text, level, {germany, austria});
    });
    SetPlaceEntrySearchCreator([&](const GeoResultPtr& parent, const std::wstring& text, int level) {
        return testsupport::MakeListedSearch(parent, text, level,
                                             {searchtest::Chain({{kHouseNumber, L"1"}})});
    });
    EXPECT_EQ(standing.CountCountries(2), 2);
    EXPECT_EQ(standing.FirstCountry().Get(), germany.Get());
    EXPECT_EQ(asked.front(), L"|-1|-1");
    EXPECT_TRUE(standing.HasPlaceEntries(place));
    // The creator would list an entry for any parent, so the false answer comes from the null
    // place.
    EXPECT_FALSE(standing.HasPlaceEntries(nullptr));
    EXPECT_FALSE(standing.HouseNumberWithName());
}

}  // namespace
