/*
 * Walks category name searches over a small table built from three category texts and compares
 * names, order and source with fixed lists. The fixture fills the table and hangs it on a fake
 * core link. Scope describes what to query, Make ties a search to the link, and Run drives First
 * and Next to the end and flattens each result to a string. Searches share the link and table, so
 * closing the link also affects a search already made. The last tests hand the same searches to
 * the facade's worker.
 */
#include "search/categorysearch/PoiCategoryNameSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/categories/PoiCategoryTableImpl.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/foundation/profile/ProfileTestFixture.h"
#include "tests/search/FakeRecordLink.h"
#include "tests/search/facade/FacadeFakes.h"

namespace {

// Main data: the catch-all category 1, then Bakery (sort key 2) and Museum (sort key 1).
const char* const kNameSearchMainFile =
    "[General]\r\nNumCat=3\r\nUseSortKey=1\r\nCat_1=10\r\nCat_2=20\r\nCat_3=30\r\n"
    "[SortKeys]\r\nCat_2=2\r\nCat_3=1\r\n"
    "[0]\r\nCat_1=Alle\r\nCat_2=Bakery\r\nCat_3=Museum\r\n";
const char* const kBarsFile = "[General]\r\nNumCat=1\r\nCat_1=5\r\n[0]\r\nCat_1=Bars\r\n";
const char* const kBeachFile = "[General]\r\nNumCat=1\r\nCat_1=6\r\n[0]\r\nCat_1=Beach\r\n";
// A key becomes the source of the categories loaded under it, so Run gives "Bars/7" and "Beach/9".
// Key 0 is taken by the main data.
constexpr uint32_t kBarsKey = 7;
constexpr uint32_t kBeachKey = 9;

class PoiCategoryNameSearchTest : public ProfileFixture {
protected:
    // The files must exist before the loads. Data set entries name .poi files while their
    // categories are written as .cat, so the base names have to agree.
    PoiCategoryNameSearchTest() {
        WriteText(L"\\Prog\\poi.cat", kNameSearchMainFile);
        WriteText(L"\\Card\\Poi\\bars.cat", kBarsFile);
        WriteText(L"\\Card\\Poi\\beach.cat", kBeachFile);
        table.SetCoreLink(link.Handle());
        link->table = &table;
        EXPECT_TRUE(table.LoadFromFile(std::make_shared<PoiOvermapEntry>(L"\\Prog\\poi.cat", 0, 0)));
        const std::pair<const wchar_t*, uint32_t> overmaps[] = {{L"\\Card\\Poi\\bars.poi", kBarsKey},
                                                                {L"\\Card\\Poi\\beach.poi", kBeachKey}};
        int id = 1;
        for (const auto& [path, key] : overmaps) {
            auto entry = std::make_shared<PoiOvermapEntry>(path, key, 0);
            entry->SetOvermapId(id++);
            EXPECT_TRUE(table.LoadCategories(entry));
        }
    }

    // A new entry, not the one the table loaded, so a scope has to find its categories by key and
    // not by object.
    static quor::RefCntPtr<PoiOvermapEntry> DataSet(uint32_t key) {
        return quor::RefCntPtr<PoiOvermapEntry>(new PoiOvermapEntry(L"", key, 0));
    }
    // mainPosition places the main data among the data set queries: 0 is before the first, 1 after
    // the first, and with two keys 2 is last. A value past the keys, such as 5 with two, leaves
    // the main data out. needsArea is off so that a search without a parent can start.
    static MapSelection Scope(bool allFirst, bool collect, int32_t mainPosition, std::vector<uint32_t> keys) {
        MapSelection scope;
        scope.needsArea = false;
        scope.allCategoriesFirst = allFirst;
        scope.collect = collect;
        scope.mainDataPosition = mainPosition;
        for (uint32_t key : keys) scope.dataSets.push_back(DataSet(key));
        return scope;
    }
    SearchBasePtr Make(const wchar_t* name, MapSelection scope, GeoResultPtr parent = nullptr) {
        SearchBasePtr search = PoiCategoryNameSearch::Create(std::move(parent), name, 1, std::move(scope));
        search->SetCoreLink(link.Handle());
        return search;
    }
    // Every result as "name/source".
    static std::vector<std::string> Run(SearchBase& search) {
        std::vector<std::string> out;
        GeoResultPtr result;
        // An empty result ends the walk. Because it begins with First, Run also works on a search
        // that was walked before.
        for (search.First(result); result; search.Next(result)) {
            auto* category = dynamic_cast<GeoPoiCategoryResult*>(result.Get());
            EXPECT_NE(category, nullptr);
            EXPECT_EQ(result->GetKind(), GeoPoiCategoryResult::kCategoryKind);
            std::string name;
            for (const wchar_t* at = result->GetName(); at != nullptr && *at != 0; ++at) name += static_cast<char>(*at);
            out.push_back(name + "/" + std::to_string(category->GetCategory().GetKey().source));
        }
        return out;
    }

    searchtest::LinkHolder link;
    PoiCategoryTableImpl table;
};

using Names = std::vector<std::string>;

// B matches Bakery, Bars and Beach but not Museum, so the lists show the query order directly. In
// the first case Beach/9 comes back although key 9 is not in the scope: the single query covers
// the whole table.
TEST_F(PoiCategoryNameSearchTest, QueriesFollowTheScope) {
    struct Case {
        const char* what;
        MapSelection scope;
        Names expected;
    } const cases[] = {
        // The all-categories query yields records: no per-data-set query follows.
        {"all first", Scope(true, false, 0, {kBarsKey, kBarsKey}), {"Bakery/0", "Bars/7", "Beach/9"}},
        {"main first", Scope(false, false, 0, {kBarsKey, kBeachKey}), {"Bakery/0", "Bars/7", "Beach/9"}},
        {"first data set first", Scope(false, false, 1, {kBarsKey, kBeachKey}), {"Bars/7", "Bakery/0", "Beach/9"}},
        {"main last", Scope(false, false, 2, {kBeachKey, kBarsKey}), {"Beach/9", "Bars/7", "Bakery/0"}},
        // Without collecting, a data set listed twice is queried twice.
        {"twice", Scope(false, false, 5, {kBarsKey, kBarsKey}), {"Bars/7", "Bars/7"}},
        // Collecting: each category once, by sort key with the unsorted ones last.
        {"collect twice", Scope(false, true, 0, {kBarsKey, kBarsKey}), {"Bakery/0", "Bars/7"}},
    };
    for (const Case& c : cases) {
        SearchBasePtr search = Make(L"B", c.scope);
        EXPECT_EQ(Run(*search), c.expected) << c.what;
        // Each First starts over.
        EXPECT_EQ(Run(*search), c.expected) << c.what;
    }
}

TEST_F(PoiCategoryNameSearchTest, CollectedCategoriesComeBySortKeyWithUnsortedLast) {
    SearchBasePtr search = Make(L"", Scope(true, true, 0, {}));
    // Museum (sort key 1) overtakes Bakery (2), which stands before it in the file; Bars and Beach
    // have no sort key and follow.
    EXPECT_EQ(Run(*search), (Names{"Museum/0", "Bakery/0", "Bars/7", "Beach/9"}));
}

TEST_F(PoiCategoryNameSearchTest, CatchAllCategoryOnlyForANameWithNothingLeftToType) {
    // A partial name leaves letters to type: the catch-all stays out.
    EXPECT_EQ(Run(*Make(L"Al", Scope(true, false, 0, {}))), Names{});
    // The complete name brings the catch-all in, while Mus below shows that an ordinary category
    // needs only its beginning.
    EXPECT_EQ(Run(*Make(L"Alle", Scope(true, false, 0, {}))), (Names{"Alle/0"}));
    EXPECT_EQ(Run(*Make(L"Mus", Scope(true, false, 0, {}))), (Names{"Museum/0"}));
}

TEST_F(PoiCategoryNameSearchTest, SkipCountsTheWholeSetAndAClosedCoreGivesNothing) {
    SearchBasePtr none = Make(L"Zzz", Scope(true, true, 0, {}));
    EXPECT_EQ(Run(*none), Names{});
    // The count ignores the name: three main categories plus Bars and Beach make 5, although Zzz
    // matches none of them.
    EXPECT_EQ(none->Skip(1), 5u);

    link->open = false;
    // Starts non-empty, so the check after First shows that a closed core clears the caller's old
    // result.
    GeoResultPtr result(new GeoResult);
    none->First(result);
    EXPECT_FALSE(result);
    EXPECT_EQ(none->Skip(1), ~0u);
    // Without a core link at all.
    SearchBasePtr unlinked = PoiCategoryNameSearch::Create(nullptr, L"B", 1, Scope(true, true, 0, {}));
    unlinked->First(result);
    EXPECT_FALSE(result);
}

// No link is set here, so CanStart has only the parent and scope to go by. With needsArea, null
// and a country are refused while a city or place will do; countryCategories admits the country
// too.
TEST_F(PoiCategoryNameSearchTest, NeedsAPlaceOrCityUnlessCountryCategories) {
    GeoResultPtr country(new GeoCountryResult);
    GeoResultPtr city(new GeoCityResult);
    city->SetParent(country);
    GeoResultPtr place(new GeoPlaceResult);
    place->SetParent(city);
    struct Case {
        GeoResultPtr parent;
        bool needsArea;
        bool countryCategories;
        bool canStart;
    } const cases[] = {
        {nullptr, true, false, false}, {country, true, false, false}, {city, true, false, true},
        {place, true, false, true},    {country, true, true, true},   {nullptr, false, false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        MapSelection scope;
        scope.needsArea = c.needsArea;
        scope.countryCategories = c.countryCategories;
        EXPECT_EQ(PoiCategoryNameSearch::Create(c.parent, L"", 1, scope)->CanStart(), c.canStart) << row++;
    }
}

TEST_F(PoiCategoryNameSearchTest, ResultsHangBelowThePlaceAndComeFromItsCategories) {
    GeoResultPtr city(new GeoCityResult);
    auto* place = new GeoPlaceResult;
    place->SetPlaceId(42);
    GeoResultPtr placeResult(place);
    placeResult->SetParent(city);
    // Place 42 offers only type code 20, which is Bakery in the main file. One of the five
    // categories remains, so Next finds nothing and Skip(1) gives 1.
    link->placeCodes[42] = {20};
    MapSelection scope = Scope(true, true, 0, {});
    scope.needsArea = true;
    SearchBasePtr search = Make(L"", scope, placeResult);
    ASSERT_TRUE(search->CanStart());
    GeoResultPtr result;
    search->First(result);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::wstring(result->GetName()), L"Bakery");
    EXPECT_EQ(result->GetParent().Get(), placeResult.Get());
    search->Next(result);
    EXPECT_FALSE(result);
    EXPECT_EQ(search->Skip(1), 1u);
}

TEST_F(PoiCategoryNameSearchTest, CloneRunsAloneOnTheSharedTable) {
    SearchBasePtr search = Make(L"B", Scope(false, false, 1, {kBarsKey, kBeachKey}));
    GeoResultPtr result;
    search->First(result);
    // Cloned while the original stands on Bars. Walking the clone to its end must not move the
    // original, whose next result is Bakery.
    std::unique_ptr<SearchBase> clone = search->Clone();
    ASSERT_NE(clone, nullptr);
    // The clone starts over; the original goes on where it stood.
    EXPECT_EQ(Run(*clone), (Names{"Bars/7", "Bakery/0", "Beach/9"}));
    search->Next(result);
    ASSERT_TRUE(result);
    EXPECT_EQ(std::wstring(result->GetName()), L"Bakery");
}

TEST_F(PoiCategoryNameSearchTest, RunsOnTheFacadesWorker) {
    AddressSearch facade;
    facade.SetCoreLink(link.Handle());
    facadetest::Recorder recorder(facade);
    // Created without a link, so the search depends on the facade passing on its own. With false
    // it runs on the worker, and the event list is complete only once "finished" has arrived.
    ASSERT_TRUE(facade.StartSearch(PoiCategoryNameSearch::Create(nullptr, L"B", 1, Scope(true, true, 0, {})), false));
    ASSERT_TRUE(recorder.WaitFor("finished"));
    EXPECT_EQ(recorder.Events(),
              (Names{"started", "result Bakery @0", "result Bars @0", "result Beach @0", "finished"}));

    // The facade's set of ids holds the table's type codes with the fixed ones.
    std::set<int32_t> ids;
    ASSERT_TRUE(facade.CollectPoiCategoryIds(ids));
    // The fixed ids, the main file's codes 10, 20 and 30, and the data sets' 5 and 6 do not
    // overlap, so the set holds 96.
    EXPECT_EQ(ids.size(), 91u + 3u + 2u);
    EXPECT_EQ(ids.count(20), 1u);
}

TEST_F(PoiCategoryNameSearchTest, CoreClosedDuringAWorkerRunEndsItWithItsFinishedEvent) {
    AddressSearch facade;
    facade.SetCoreLink(link.Handle());
    facadetest::Recorder recorder(facade);
    // Set before the start, as the worker may deliver a result at once. Closing the link inside
    // the callback puts the change right after Bakery, without relying on timing.
    recorder.onResult = [this](const SearchResultEvent&) { link->open = false; };
    // One query per data set: the closed core stops the queries after the first.
    ASSERT_TRUE(facade.StartSearch(Make(L"B", Scope(false, false, 0, {kBarsKey, kBeachKey})), false));
    ASSERT_TRUE(recorder.WaitFor("finished"));
    EXPECT_EQ(recorder.Events(), (Names{"started", "result Bakery @0", "finished"}));
}

}  // namespace
