// The point-of-interest searches: around a point with a minimum distance, inside a place or
// street below a category, and in the country with the chain of the POI's areas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/dialogs/search/PoiCountrySearch.h"
#include "app/dialogs/search/PoiInPlaceSearch.h"
#include "app/dialogs/search/PoiNearbySearch.h"
#include "app/dialogs/search/PoiSearchSupport.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/resultlists/CategoryPoiSearch.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"
#include "tests/app/dialogs/search/DestinationSearchKit.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using destinationtest::Delivered;
using destinationtest::Names;
using destinationtest::Walk;
using resultlisttest::Chain;
using Strings = std::vector<std::wstring>;

// Turns metres into degrees along a meridian: 500 m / 6367444 * 180 / pi is about 0.0045 degrees.
// The expected distance attributes below depend on it, so a radius that differs from the one the
// search measures with would shift them.
constexpr double kEarthRadius = 6367444.0;
const GeoPoint kCentre{0.5f, 0.5f};

// A point the given distance north of the centre.
GeoPoint North(double metres) {
    // Only y changes, so the distance to kCentre is a plain arc of latitude and needs no
    // correction for x. A float near 0.5 has steps of about 7 mm on the ground, which is why the
    // tests use 500.5 or 10.2 instead of whole metres: rounding cannot push them over a metre
    // boundary.
    return GeoPoint{kCentre.x, static_cast<float>(kCentre.y + metres / kEarthRadius * 180.0 / M_PI)};
}

// Answers -99 when the attribute is absent, so a test can tell a missing value from a stored 0,
// such as the POI origin 0 of the country search.
int32_t IntAttribute(const GeoResultPtr& result, int32_t key) {
    int32_t value = -99;
    if (!result->GetAttributes()->GetInt(key, value)) return -99;
    return value;
}

// Category 2 "Food" of types 20-30 and 5, with subcategory "Bakery" (type 21), below parent.
struct Categories {
    GeoResultPtr category;
    GeoResultPtr subcategory;

    // The parent may be null, which leaves the category at the top of its chain. The source goes
    // into both keys, so category and subcategory belong to the same data set.
    static Categories Make(const GeoResultPtr& parent, int32_t source = 0) {
        Categories c;
        PoiCategoryRecord food;
        food.SetName(L"Food");
        food.SetRange(20, 30);
        // Type 5 lies outside the range 20-30, so the record carries both forms of type selection
        // at once.
        food.Types() = {5};
        food.SetKey(CategoryKey{-1, 2, source});
        auto* category = new GeoPoiCategoryResult(GeoPoiCategoryResult::kCategoryKind);
        // The smart pointer takes the new object over at once; the raw pointer is kept just to
        // reach the setters of the concrete class.
        c.category = GeoResultPtr(category);
        category->SetCategory(food);
        if (parent) category->SetParent(parent);
        PoiCategoryRecord bakery;
        bakery.SetName(L"Bakery");
        bakery.Types() = {21};
        bakery.SetKind(PoiCategoryRecord::kSubcategory);
        // Packs the category number into the upper 16 bits and the subcategory's own number into
        // the lower ones: (2 << 16) | 1 is 0x20001, subcategory 1 of category 2.
        bakery.SetKey(CategoryKey{-1, (2 << 16) | 1, source});
        auto* sub = new GeoPoiCategoryResult(GeoPoiCategoryResult::kSubcategoryKind);
        c.subcategory = GeoResultPtr(sub);
        sub->SetCategory(bakery);
        // Completes the upward path subcategory, category, parent, along which a search given the
        // subcategory alone can still reach the place or country.
        sub->SetParent(c.category);
        return c;
    }
};

// Each test gets a fresh link_, which is both script and log: the test fills in POIs and areas,
// runs a search, then reads back the filters and query texts the search produced. Counts such as
// one filter per run hold because these logs start empty.
class PoiSearchesTest : public ::testing::Test {
protected:
    // Hands back the same search, so that setting the source and starting the walk fit into one
    // expression. It takes an lvalue, so the search has to be a named object that outlives the
    // call.
    template <class Search>
    Search& Sourced(Search& search) {
        search.SetCoreLink(link_.Handle());
        return search;
    }
    // A place (kind 6) whose POI object is element 77, below country 49.
    GeoResultPtr Place(int32_t poiObject = 77) {
        // The default 77 turns up again in the query text as "place 77"; -1 stands for a place
        // without a POI object.
        auto* place = new GeoPlaceResult();
        GeoResultPtr result(place);
        place->SetName(L"Wiesbaden");
        place->SetPlaceRecord(std::make_shared<const PlaceRecord>(PlaceRecord{L"Wiesbaden", 500, poiObject, L"", 0}));
        place->SetParent(chain_.country);
        return result;
    }
    // A street (kind 5) of id 44 below country 49.
    GeoResultPtr Street() {
        auto* street = new GeoCityResult();
        GeoResultPtr result(street);
        street->SetName(L"Hauptstrasse");
        street->SetCityId(44);
        street->SetParent(chain_.country);
        return result;
    }
    // Name and area object are registered under the same id, which is how a search gets from a POI
    // to its position. Without a position the area object still exists, but its hasPosition is
    // false.
    void PoiAt(const std::wstring& name, uint32_t id, std::optional<GeoPoint> position) {
        link_->AddPoi(name, id);
        AreaObjectRecord area;
        area.hasPosition = position.has_value();
        if (position) area.position = *position;
        link_->AddAreaObject(static_cast<int32_t>(id), area);
    }

    destinationtest::SourcedLink link_;
    Chain chain_ = Chain::Make(49, false, false);
};

// Of the five POIs just the ones at 500.5 m and 2000.4 m are delivered: 499.5 m is below the
// minimum of 500, one has no position, and one is both too near and of another name.
TEST_F(PoiSearchesTest, NearbySearchPassesQuietlyOverPoisCloserThanTheMinimum) {
    PoiAt(L"Cafe Nah", 1, North(499.5));
    PoiAt(L"Cafe Grenze", 2, North(500.5));
    PoiAt(L"Cafe Fern", 3, North(2000.4));
    // Without a position there is no distance to meet the minimum with.
    PoiAt(L"Cafe Irgendwo", 4, std::nullopt);
    // Nearer and of another name: passed over quietly all the same.
    PoiAt(L"Tankstelle", 5, North(100.2));
    // The 3000 reaches the source in the query text, the 500 does not: the search itself applies
    // the minimum to the entries it reads.
    PoiNearbySearch search(nullptr, L"Cafe", 4, kCentre, 500, 3000);
    testsupport::DebugTraceCapture traces;
    GeoResultPtr first;
    Sourced(search).First(first);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), std::wstring(L"Cafe Grenze"));
    EXPECT_EQ(first->GetKind(), 15);
    EXPECT_FALSE(first->GetParent());
    EXPECT_EQ(IntAttribute(first, ResultAttributes::kPoiOrigin), 2);
    // The attribute holds whole metres: 500.5 is stored as 500 and still meets the minimum.
    EXPECT_EQ(IntAttribute(first, ResultAttributes::kDistance), 500);
    GeoResultPtr second;
    search.Next(second);
    ASSERT_TRUE(second);
    EXPECT_EQ(IntAttribute(second, ResultAttributes::kDistance), 2000);
    // The end of the results shows as a pointer reset to null, even though it held the second POI
    // before the call. The loops over First and Next rely on this.
    search.Next(second);
    EXPECT_FALSE(second);
    // "Tankstelle" does not match "Cafe", yet leaves no trace, so the distance is judged before
    // the name. With a minimum of 0 the same mismatch is traced.
    EXPECT_TRUE(traces.Lines().empty());

    // First and both Next calls share one query, hence a single filter.
    ASSERT_EQ(link_->filters.size(), 1u);
    EXPECT_EQ(link_->filters[0].aroundFlag, 1);
    EXPECT_EQ(link_->filters[0].secondFlag, 1);
    EXPECT_EQ(link_->filters[0].firstType, -1);
    EXPECT_EQ(link_->poiQueries, Strings{L"around 3000 Cafe"});
}

TEST_F(PoiSearchesTest, NearbySearchWithoutMinimumDeliversEveryPoiAndTracesNonMatches) {
    PoiAt(L"Cafe Nah", 1, North(10.2));
    PoiAt(L"Cafe Irgendwo", 4, std::nullopt);
    PoiAt(L"Tankstelle", 5, North(20.2));
    // A minimum of 0 switches the distance condition off, so a POI without a position is no longer
    // dropped.
    PoiNearbySearch search(nullptr, L"Cafe", 4, kCentre, 0, 3000);
    testsupport::DebugTraceCapture traces;
    std::vector<GeoResultPtr> found;
    GeoResultPtr result;
    for (Sourced(search).First(result); result; search.Next(result)) found.push_back(result);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(IntAttribute(found[0], ResultAttributes::kDistance), 10);
    // Kept, but with no distance of its own (not the one before it).
    EXPECT_EQ(found[1]->GetName(), std::wstring(L"Cafe Irgendwo"));
    EXPECT_EQ(IntAttribute(found[1], ResultAttributes::kDistance), -99);
    // The one trace belongs to "Tankstelle", which fails the name match.
    EXPECT_EQ(traces.Lines(), Strings{L"ATTENTION: Skipped Result %s\n"});
}

TEST_F(PoiSearchesTest, NearbySearchNeedsAPointAndTheAreaDatabase) {
    // Both coordinates at 0 count as no point; a single non-zero one is enough, as the next line
    // shows with y = 1.
    EXPECT_FALSE(PoiNearbySearch(nullptr, L"", 4, GeoPoint{0.0f, 0.0f}, 0, 100).CanStart());
    EXPECT_TRUE(PoiNearbySearch(nullptr, L"", 4, GeoPoint{0.0f, 1.0f}, 0, 100).CanStart());
    PoiAt(L"Cafe", 1, North(10.0));
    // The POI lies 10 m away, inside the radius of 100, and the empty text excludes no name, so
    // the empty result comes from the missing area database alone.
    link_->hasAreas = false;
    PoiNearbySearch search(nullptr, L"", 4, kCentre, 0, 100);
    EXPECT_TRUE(Walk(Sourced(search)).empty());
}

TEST_F(PoiSearchesTest, PoiInAPlaceHangsBelowSubcategoryCategoryAndPlace) {
    const GeoResultPtr place = Place();
    const Categories c = Categories::Make(place);
    // 0x30000010 has bits 28 and 29 set and bit 27 clear, so the upper flags are dropped and 0x10
    // remains.
    link_->AddPoi(L"Baeckerei Huber", 0x30000010u);
    PoiInPlaceSearch search(c.subcategory, L"", 4);
    ASSERT_TRUE(Sourced(search).CanStart());
    const std::vector<Delivered> found = Walk(search);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, 15);
    // Chains are listed from the nearest parent outwards: subcategory 14, category 13, place 6,
    // country 0.
    EXPECT_EQ(found[0].chain, (std::vector<int>{14, 13, 6, 0}));
    EXPECT_EQ(found[0].chainNames, (Strings{L"Bakery", L"Food", L"Wiesbaden", L"Deutschland"}));
    // The search was given the subcategory and climbed past both category levels to find the
    // place; it returns that very object, not a copy.
    EXPECT_EQ(search.GetAreaResult(), place);
    GeoResultPtr first;
    search.First(first);
    // The origin tells the searches apart: 1 inside a place, 2 around a point, 0 in a country.
    EXPECT_EQ(IntAttribute(first, ResultAttributes::kPoiOrigin), 1);
    // Copies of the chosen categories: the user's selection keeps its own parents.
    EXPECT_NE(first->GetParent(), c.subcategory);
    EXPECT_EQ(c.subcategory->GetParent(), c.category);
    // The flag bits are cleared from the POI's element id.
    EXPECT_EQ(static_cast<GeoPoiResult&>(*first).GetPoi()->elementId, 0x10);

    // The subcategory's types filter; the place's POI object is asked.
    ASSERT_FALSE(link_->filters.empty());
    EXPECT_EQ(link_->filters.back().types, (std::set<int32_t>{21}));
    EXPECT_EQ(link_->filters.back().aroundFlag, 0);
    EXPECT_EQ(link_->filters.back().nameMode, SearchLevelMask(4));
    // The blank at the end is followed by the search text, which is empty here.
    EXPECT_EQ(link_->poiQueries.back(), L"place 77 ");
}

TEST_F(PoiSearchesTest, PoiInAPlaceWithTheCategoryAloneOrOnAStreet) {
    link_->AddPoi(L"Baeckerei", 9);
    const Categories c = Categories::Make(Street());
    PoiInPlaceSearch search(c.category, L"", 4);
    const std::vector<Delivered> found = Walk(Sourced(search));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].chain, (std::vector<int>{13, 5, 0}));
    // With the category itself chosen, its range 20-30 goes to the filter as first and last type.
    EXPECT_EQ(link_->filters.back().firstType, 20);
    EXPECT_EQ(link_->filters.back().lastType, 30);
    // A street is asked for by its own id together with the code of the country above it, which is
    // why it is not valid below a country of code 0.
    EXPECT_EQ(link_->poiQueries.back(), L"street 44 in 49 ");

    // Validity: a place; a street only below a country with an id.
    EXPECT_TRUE(PoiInPlaceSearch(Place(), L"", 4).CanStart());
    EXPECT_TRUE(PoiInPlaceSearch(Street(), L"", 4).CanStart());
    Chain noId = Chain::Make(0, false, false);
    auto* street = new GeoCityResult();
    GeoResultPtr bare(street);
    street->SetParent(noId.country);
    EXPECT_FALSE(PoiInPlaceSearch(bare, L"", 4).CanStart());
    // A country is neither place nor street, so this search does not start on it.
    EXPECT_FALSE(PoiInPlaceSearch(chain_.country, L"", 4).CanStart());

    // A place without a POI object asks nothing.
    link_->poiQueries.clear();
    PoiInPlaceSearch none(Place(-1), L"", 4);
    EXPECT_TRUE(Walk(Sourced(none)).empty());
    EXPECT_TRUE(link_->poiQueries.empty());
}

TEST_F(PoiSearchesTest, UnreadableAndAreaLessEntriesAreTracedAndPassed) {
    link_->AddPoi(L"", 1);
    // Bit 27 keeps the flag bits: all set is no area.
    link_->AddPoi(L"Kiosk Nirgends", 0xFFFFFFFFu);
    // Bit 27 is set here, so the id stays whole as 0x08000005 instead of being cut to 5.
    link_->AddPoi(L"Kiosk", 0x08000005u);
    PoiInPlaceSearch search(Place(), L"", 4);
    testsupport::DebugTraceCapture traces;
    GeoResultPtr first;
    Sourced(search).First(first);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), std::wstring(L"Kiosk"));
    EXPECT_EQ(static_cast<GeoPoiResult&>(*first).GetPoi()->elementId, 0x08000005);
    // The nameless entry and the one without an area give one trace each, both written while First
    // looks for the first usable entry.
    EXPECT_EQ(traces.Lines(), (Strings(2, L"ATTENTION: Skipped Result %s\n")));

    const struct {
        const char* what;
        bool open, database;
    } cases[] = {{"closed", false, true}, {"no address database", true, false}};
    // The POIs added above stay in the link, so the place search comes back empty because of the
    // part switched off, not for want of entries.
    for (const auto& c : cases) {
        link_->open = c.open;
        link_->hasDatabase = c.database;
        PoiInPlaceSearch place(Place(), L"", 4);
        PoiCountrySearch country(nullptr, L"", 4);
        PoiNearbySearch around(nullptr, L"", 4, kCentre, 0, 10);
        EXPECT_TRUE(Walk(Sourced(place)).empty()) << c.what;
        EXPECT_TRUE(Walk(Sourced(country)).empty()) << c.what;
        EXPECT_TRUE(Walk(Sourced(around)).empty()) << c.what;
    }
    PoiInPlaceSearch unsourced(Place(), L"", 4);
    EXPECT_TRUE(Walk(unsourced).empty());
}

TEST_F(PoiSearchesTest, NextCharacterModeFillsTheQueryStatus) {
    link_->AddPoi(L"Kiosk", 5);
    PoiInPlaceSearch search(Place(), L"K", 4);
    // Has to be set before First, since that call issues the query and picks up the next
    // characters.
    search.Options().reportQueryStatus = true;
    GeoResultPtr first;
    Sourced(search).First(first);
    EXPECT_EQ(link_->poiQueries.back(), L"place 77 K +next");
    NextLetterSet expected;
    expected.Add('P');
    // 'P' is 80 and each word covers 32 characters, so it is bit 16 of word 2. Word 0 is compared
    // as well, to catch a bit set in the wrong word.
    EXPECT_EQ(search.QueryStatus()[0], static_cast<int32_t>(expected.Words()[0]));
    EXPECT_EQ(search.QueryStatus()[2], static_cast<int32_t>(expected.Words()[2]));
}

// Adds one POI with a complete set of area data to the base fixture, so each test can vary the
// parent category or the map version and see which chain or filter results.
class PoiCountrySearchTest : public PoiSearchesTest {
protected:
    void SetUp() override {
        link_->mapCountry = 49;
        // POI 9: area object with place 0x77 in country 41; first areas 900 (level 9), -2
        // (level 3) and 2000 (level 20).
        AreaObjectRecord area;
        area.placeId = 0x77;
        area.countryNumber = 41;
        link_->AddAreaObject(9, area);
        // The same place is stored under 149 (49 + 100) and under 49 with different names, so that
        // the name in the chain shows which entry was read: "Hessen" means 149.
        link_->AddObject(0x77, 149, L"Hessen", 49);
        link_->AddObject(0x77, 49, L"Hessen (49)", 49);
        link_->poiAreas[{9, 9}] = {900};
        // Area 300 has an ancestor and a name below, so the missing level-3 entry in the chain
        // shows that the search stops at the first id, -2, and does not move on to the second.
        link_->poiAreas[{9, 3}] = {-2, 300};
        link_->poiAreas[{9, 20}] = {2000};
        link_->ancestors[{900, 9}] = {900};
        link_->ancestors[{300, 3}] = {300};
        link_->ancestors[{2000, 20}] = {2000};
        link_->areaNames = {{900, L"Kreis"}, {300, L"Bezirk"}, {2000, L"Ortsteil"}};
        link_->AddPoi(L"Tankstelle", 9);
    }
};

TEST_F(PoiCountrySearchTest, ChainOfTheCountryAreasAndCategory) {
    const Categories c = Categories::Make(chain_.country);
    PoiCountrySearch search(c.category, L"", 4);
    const std::vector<Delivered> found = Walk(Sourced(search));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, 15);
    // Level 3 names -2 first: nothing of it.
    EXPECT_EQ(found[0].chain, (std::vector<int>{13, 4, 2, 1, 0}));
    EXPECT_EQ(found[0].chainNames, (Strings{L"Food", L"Ortsteil", L"Hessen", L"Kreis", L"Deutschland"}));
    EXPECT_EQ(link_->poiQueries.back(), L"country 49 ");
    GeoResultPtr first;
    search.First(first);
    EXPECT_EQ(IntAttribute(first, ResultAttributes::kPoiOrigin), 0);
    // Five steps up from the POI, through 13, 4, 2 and 1, stand the caller's own country object
    // and not a rebuilt one.
    EXPECT_EQ(first->GetParent()->GetParent()->GetParent()->GetParent()->GetParent(), chain_.country);
}

TEST_F(PoiCountrySearchTest, WithoutAParentTheAreasCountryHeadsTheChain) {
    PoiCountrySearch search(nullptr, L"", 4);
    const std::vector<Delivered> found = Walk(Sourced(search));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].chain, (std::vector<int>{4, 2, 1, 0}));
    // Without a parent there is no country to ask for, so the query carries 0; the country in the
    // chain is then built from the area object's number 41, not from the map's 49.
    EXPECT_EQ(link_->poiQueries.back(), L"country 0 ");
    GeoResultPtr first;
    search.First(first);
    GeoResultPtr country = GeoResult::FindAncestor(first, 0);
    EXPECT_EQ(IntAttribute(country, ResultAttributes::kCountryCode), 41);
}

TEST_F(PoiCountrySearchTest, CountryCodeGoesToTheFilterOnlyForNewMaps) {
    for (const bool passes : {true, false}) {
        link_->versionPasses = passes;
        // Emptied in each round so that index 0 is the filter of this round's search.
        link_->filters.clear();
        PoiCountrySearch search(nullptr, L"", 4);
        GeoResultPtr first;
        Sourced(search).First(first);
        ASSERT_EQ(link_->filters.size(), 1u);
        // When the version check fails, the country code stays at -1 and the filter does not
        // restrict by country.
        EXPECT_EQ(link_->filters[0].countryCode, passes ? 49 : -1);
        EXPECT_EQ(link_->askedVersions.back(), L"6.2.12");
    }
}

TEST_F(PoiCountrySearchTest, ACategoryOfAnotherDataSetTakesTheFrameworksSearch) {
    const Categories own = Categories::Make(chain_.country);
    // Differs from the first set in the key's source alone, 3 instead of 0, and that decides which
    // search class the factory creates. A null category counts as the own data set.
    const Categories other = Categories::Make(chain_.country, 3);
    EXPECT_NE(dynamic_cast<PoiCountrySearch*>(MakePoiCountrySearch(own.subcategory, L"", 4).Get()), nullptr);
    EXPECT_NE(dynamic_cast<CategoryPoiSearch*>(MakePoiCountrySearch(other.subcategory, L"", 4).Get()), nullptr);
    EXPECT_NE(dynamic_cast<CategoryPoiSearch*>(MakePoiCountrySearch(other.category, L"", 4).Get()), nullptr);
    EXPECT_NE(dynamic_cast<PoiCountrySearch*>(MakePoiCountrySearch(nullptr, L"", 4).Get()), nullptr);
}

}  // namespace
