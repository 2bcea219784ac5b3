/*
 * Checks that registering the dialogs installs the creators behind the free Create... functions
 * and that unregistering takes them out again. Between the two calls each creator is asked for a
 * search and the concrete type behind the returned pointer is checked by a cast, together with
 * some of the arguments it was given. The hooks are shared by the whole program, so the test ends
 * by emptying them.
 */
#include "app/dialogs/search/DialogSearchRegistration.h"

#include <gtest/gtest.h>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/search/CrossingListSearch.h"
#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "app/formatters/search/SearchCreators.h"
#include "tests/search/resultlists/ResultListFakes.h"

namespace {

TEST(DialogSearchRegistrationTest, DialogRegistrationFillsAndEmptiesTheSearchHooks) {
    RegisterDialogs();
    const GeoResultPtr place = resultlisttest::Chain::Make(49, true, false).Leaf();
    const SearchBasePtr countries = CreateCountrySearch(L"Deu", 2, -1);
    const SearchBasePtr tree = CreateNameTreeSearch(L"He", 3, 21);
    const SearchBasePtr streets = CreateStreetSearch(place, L"Haupt", 4);
    ASSERT_TRUE(countries && tree && streets);
    auto* list = dynamic_cast<NameListSearch*>(countries.Get());
    ASSERT_NE(list, nullptr);
    // The country creator has to give the plain list, so the cast to the tree kind must fail.
    EXPECT_EQ(dynamic_cast<NameTreeSearch*>(list), nullptr);
    EXPECT_EQ(list->GetLevel(), 2);
    EXPECT_EQ(list->GetCountryCode(), -1);
    auto* named = dynamic_cast<NameTreeSearch*>(tree.Get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetCountryCode(), 21);
    EXPECT_EQ(std::wstring(named->GetName()), L"He");
    auto* street = dynamic_cast<StreetSearch*>(streets.Get());
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetParentResult(), place);
    // The 4 handed to the creator does not come back as the search's level, which stays 0.
    EXPECT_EQ(street->GetLevel(), 0);

    const SearchBasePtr places = CreateCitySearch(place, L"W", 2, true);
    ASSERT_TRUE(places);
    EXPECT_NE(dynamic_cast<PlaceSearch*>(places.Get()), nullptr);
    const GeoResultPtr road = resultlisttest::Chain::Make().Leaf();
    // Without its index record the street is served by the list searches checked below; with one,
    // the house number factory can choose the index search instead.
    static_cast<GeoStreetResult&>(*road).SetNameRecord(nullptr);
    EXPECT_NE(dynamic_cast<CrossingListSearch*>(CreateCrossingSearch(road, L"", 0).Get()), nullptr);
    EXPECT_NE(dynamic_cast<HouseNumberListSearch*>(CreateHouseNumberSearch(road, L"", 0).Get()), nullptr);

    UnregisterDialogs();
    // With the hooks empty a creator still can be called and returns an empty pointer.
    EXPECT_FALSE(CreateCitySearch(place, L"", 0, false));
    EXPECT_FALSE(CreateCrossingSearch(road, L"", 0));
    EXPECT_FALSE(CreateHouseNumberSearch(road, L"", 0));
    EXPECT_FALSE(CreateCountrySearch(L"", 0, -1));
    EXPECT_FALSE(CreateNameTreeSearch(L"", 0, -1));
    EXPECT_FALSE(CreateStreetSearch(place, L"", 0));
}

}  // namespace
