/*
 * Checks how the street, house-number, country and POI requests find their scope in the selected
 * result, the mode and the feature bytes of the database, and how the update command ties a
 * request to a filler and starts it. Street and entry searches are built by recording hooks that
 * note the place they were given; the other searches are judged by what Start returns and by what
 * arrives at the facade. The selection is shared state, so a test sets it before Start, and
 * changing it can make a request build a new search.
 */
#include <gtest/gtest.h>

#include "app/formatters/search/CCountrySearchRequest.h"
#include "app/formatters/search/CPlaceEntrySearchRequest.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/formatters/search/CPoiSubCategorySearch.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/formatters/search/CStreetSearchRequest.h"
#include "app/formatters/search/SearchCreators.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/SearchManager.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"

namespace {

using testsupport::AsListed;
using testsupport::MakeCountry;
using testsupport::MakeListedSearch;
using testsupport::MakeResult;
using testsupport::MakeState;

class DestinationRequestsTest : public testsupport::SearchRequestTest {
protected:
    void SetUp() override {
        SearchRequestTest::SetUp();
        // Builds one creator for each kind of search, so both hooks write to the same list and
        // made shows the searches in the order they were built. The kind is a string literal, so
        // the captured pointer stays valid.
        const auto record = [this](const char* kind) {
            return [this, kind](const GeoResultPtr& place, const std::wstring& text, int level) {
                made.emplace_back(kind, place);
                return MakeListedSearch(place, text, level);
            };
        };
        SetStreetSearchCreator(record("street"));
        SetPlaceEntrySearchCreator(record("entry"));
    }

    std::vector<std::pair<std::string, GeoResultPtr>> made;
};

// Two starts and a count share one prepared search: the creator runs once and the facade receives
// the same object twice.
TEST_F(DestinationRequestsTest, AStreetSearchIsBuiltOncePerSelection) {
    const GeoResultPtr place = MakeResult(6, L"Ulm");
    const GeoResultPtr selected = MakeResult(10, L"Selected", place);
    Select(selected);
    CStreetSearchRequest request(CGUIString("Haupt"), 0);
    EXPECT_EQ(request.GetRequestKind(), 7);
    ASSERT_TRUE(request.Start());
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(request.CountResults(), 0);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].second, place);
    EXPECT_EQ(facade->Started().size(), 2u);
    EXPECT_EQ(facade->Started()[0], facade->Started()[1]);

    // The place is the same as before and only the selected object differs, so the prepared search
    // is tied to the selection and not to the place.
    Select(MakeResult(10, L"Other", place));
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(made.size(), 2u) << "a new selection builds anew";
    request.Detach();

    // Nothing lies above this selection, so there is no town to search in: Start fails, the count
    // is -1 and there is no first result.
    Select(MakeResult(10, L"Placeless"));
    CStreetSearchRequest placeless(CGUIString("Haupt"), 0);
    EXPECT_FALSE(placeless.Start());
    EXPECT_EQ(placeless.CountResults(), -1);
    EXPECT_FALSE(placeless.GetFirstResult());
}

// Streets lie in the selected town (its place, else its city); house-number entries lie
// below the street (the street element without federal states).
TEST_F(DestinationRequestsTest, StreetsAreSearchedInTheTownAndEntriesBelowTheStreet) {
    // The chain runs upwards from the selection through street, element and place to the city, so
    // the test shows which link a request picks when they are all present.
    const GeoResultPtr city = MakeResult(5, L"City");
    const GeoResultPtr place = MakeResult(6, L"Place", city);
    const GeoResultPtr element = MakeResult(8, L"Element", place);
    const GeoResultPtr street = MakeResult(9, L"Street", element);
    Select(MakeResult(10, L"Selected", street));
    for (const uint8_t byte2 : {0, 1}) {
        SCOPED_TRACE(byte2);
        facade->SetFeatureBytes(byte2, 0);
        made.clear();
        CStreetSearchRequest streets(CGUIString("a"), 0);
        CPlaceEntrySearchRequest entries(CGUIString("a"), 0);
        EXPECT_EQ(entries.GetRequestKind(), 4);
        ASSERT_TRUE(streets.Start());
        ASSERT_TRUE(entries.Start());
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].second, place);
        // With byte 2 at 0 the entries are searched below the element, with 1 below the street.
        // The street search stays with the place under both settings.
        EXPECT_EQ(made[1].second, byte2 != 0 ? street : element);
        streets.Detach();
        entries.Detach();
    }
    // A town found as a city alone.
    Select(MakeResult(10, L"In the city", city));
    made.clear();
    CStreetSearchRequest cityStreets(CGUIString("a"), 0);
    ASSERT_TRUE(cityStreets.Start());
    ASSERT_EQ(made.size(), 1u);
    // The city is taken here because no place lies above the selection; in the longer chain the
    // place won over it.
    EXPECT_EQ(made[0].second, city);
    cityStreets.Detach();
    Select(nullptr);
    CPlaceEntrySearchRequest unselected(CGUIString("a"), 0);
    EXPECT_FALSE(unselected.Start());
}

TEST_F(DestinationRequestsTest, CountryResultsAcceptedByTheDatabasesOrganisation) {
    CCountrySearchRequest request(CGUIString("Ba"), 0);
    EXPECT_EQ(request.GetRequestKind(), 0);
    const GeoResultPtr wideState = MakeState(MakeCountry(48), 1);
    const GeoResultPtr state = MakeState(MakeCountry(49), 1);
    const GeoResultPtr zeroCountry = MakeState(MakeCountry(0), 1);
    const GeoResultPtr noCountry = MakeResult(2, L"Orphan");
    struct Case {
        GeoResultPtr result;
        bool withoutStates;
        bool withStates;
    };
    // Country 48, which the country-wide table lists, is refused under both settings, and country
    // 49 is accepted under both. A country id of 0 or a missing country passes only while byte 2
    // is 0, because with states the result must belong to a known country.
    const Case cases[] = {
        {wideState, false, false},
        {state, true, true},
        {zeroCountry, true, false},
        {noCountry, true, false},
    };
    for (const uint8_t byte2 : {0, 1}) {
        facade->SetFeatureBytes(byte2, 0);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(request.AcceptResult(c.result), byte2 != 0 ? c.withStates : c.withoutStates)
                << "case " << i << " byte2 " << int{byte2};
        }
    }

    int created = 0;
    // The search gets no parent result: its scope is given by the level 4 and the code -1 alone.
    // The count shows that AcceptResult built no search and that Start built one.
    SetCountrySearchCreator([&created](const std::wstring& text, int level, int32_t code) {
        ++created;
        EXPECT_EQ(text, L"Ba");
        EXPECT_EQ(level, 4);
        EXPECT_EQ(code, -1);
        return MakeListedSearch(nullptr, text, level);
    });
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(facade->Started().size(), 1u);
    request.Detach();
}

TEST_F(DestinationRequestsTest, PoiByNameScopesByMode) {
    CPoiByNameSearchRequest around(CGUIString("Bar"), 2, 0);
    EXPECT_EQ(around.GetRequestKind(), 9);
    // One request is tried three times: without a selection, with a selection that has no place,
    // and with a place above it. The failed starts leave no trace that would hinder the last one.
    EXPECT_FALSE(around.Start()) << "mode 2 needs a selection";
    EXPECT_FALSE(around.IsRegistered());

    Select(MakeResult(10, L"No place"));
    EXPECT_FALSE(around.Start());
    Select(MakeResult(10, L"Selected", MakeResult(6, L"Place")));
    EXPECT_TRUE(around.Start());
    EXPECT_EQ(facade->Started().size(), 1u);
    around.Detach();

    for (const int32_t mode : {0, 1}) {
        CPoiByNameSearchRequest request(CGUIString("Bar"), mode, 0);
        EXPECT_TRUE(request.Start()) << mode;
        request.Detach();
    }
    // Modes outside 0 to 2 are refused before the request attaches to the facade, so no listeners
    // need to be taken off.
    for (const int32_t mode : {-1, 3}) {
        CPoiByNameSearchRequest request(CGUIString("Bar"), mode, 0);
        EXPECT_FALSE(request.Start()) << mode;
        EXPECT_FALSE(request.IsRegistered()) << mode;
    }
}

TEST_F(DestinationRequestsTest, PoiNameSelectionLeavesOutOvermapTypeOne) {
    // The second value is the data key and the third the overmap type, so the entry with key 5 is
    // the one of type 1. The keys 3 and 7 remain, in their original order, in all three modes.
    const std::vector<PoiOvermapEntryPtr> overmaps = {std::make_shared<PoiOvermapEntry>(L"a.poi", 3, 0),
                                                      std::make_shared<PoiOvermapEntry>(L"b.poi", 5, 1),
                                                      std::make_shared<PoiOvermapEntry>(L"c.poi", 7, 2)};
    struct Case {
        int32_t mode;
        bool needsArea;
        bool countryCategories;
    };
    // Only mode 2 asks for an area and only mode 0 takes the country categories; mode 1 does
    // neither.
    for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        const MapSelection selection = MakePoiNameSelection(c.mode, overmaps);
        EXPECT_EQ(selection.needsArea, c.needsArea) << c.mode;
        EXPECT_EQ(selection.countryCategories, c.countryCategories) << c.mode;
        EXPECT_FALSE(selection.allCategoriesFirst) << c.mode;
        ASSERT_EQ(selection.dataSets.size(), 2u);
        EXPECT_EQ(selection.dataSets[0]->GetDataKey(), 3u);
        EXPECT_EQ(selection.dataSets[1]->GetDataKey(), 7u);
    }
}

TEST_F(DestinationRequestsTest, PoiCategoryRestrictsOnlyInModeTwo) {
    // A category without a place above it: only a restricted search is not applicable.
    const GeoResultPtr category = MakeResult(13, L"Food", MakeCountry(49));
    Select(MakeResult(14, L"Selected", category));
    for (const int32_t mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // The searches of earlier passes must go, since the checks below expect a single one.
        facade->ClearStarted();
        CPoiCategorySearchRequest request(CGUIString("Ba"), mode, 15);
        EXPECT_EQ(request.GetRequestKind(), 10);
        ASSERT_TRUE(request.Start());
        ASSERT_EQ(facade->Started().size(), 1u);
        auto* search = dynamic_cast<CPoiSubCategorySearch*>(facade->Started()[0].Get());
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->GetParentResult(), category);
        EXPECT_EQ(search->GetLevel(), 4);
        // In mode 2 Start still succeeds although the restricted search has no place to work with;
        // it is the search itself that reports it is not applicable.
        EXPECT_EQ(search->IsApplicable(), mode != 2);
        request.Detach();
    }
    for (const int32_t mode : {-1, 3}) {
        CPoiCategorySearchRequest request(CGUIString("Ba"), mode, 15);
        EXPECT_FALSE(request.Start()) << mode;
        EXPECT_FALSE(request.IsRegistered()) << mode;
    }
    // Without a category above the selection there is nothing to search below, so even mode 0,
    // which needs no place, fails.
    Select(MakeResult(6, L"No category"));
    CPoiCategorySearchRequest uncategorised(CGUIString("Ba"), 0, 15);
    EXPECT_FALSE(uncategorised.Start());
}

TEST_F(DestinationRequestsTest, UpdateCommandAttachesRegistersAndStarts) {
    Select(MakeResult(10, L"Selected", MakeResult(6, L"Ulm")));
    CountedPtr<CSearchRequest> request(new CStreetSearchRequest(CGUIString("Haupt"), 0));
    testsupport::FakeFiller* filler = MakeQueueFiller();
    // The filler is attached by the constructor, before the command is queued. Registering the
    // filler, making the request the current search and starting it wait until the command runs in
    // Pump.
    auto* update = new CSearchUpdateCmd(request, filler);
    EXPECT_TRUE(request->HasFiller(filler));
    Queue(update);
    Pump();
    EXPECT_TRUE(Registry()->IsRegistered(filler));
    EXPECT_EQ(SearchManager::GetInstance()->GetCurrentSearch().Get(), request.Get());
    EXPECT_EQ(facade->Started().size(), 1u);
    EXPECT_TRUE(request->IsRegistered());

    // The same filler again: not attached, so nothing is done.
    auto* again = new CSearchUpdateCmd(request, filler);
    Queue(again);
    Pump();
    EXPECT_EQ(facade->Started().size(), 1u);
    // The manager is shared and would otherwise hold the request as its current search beyond this
    // test.
    SearchManager::GetInstance()->RemoveCurrentSearch(request);
}

}  // namespace
