/*
 * Drives the corridor search over a fake route and a fake map and checks which POIs come out, in
 * what order and with which attributes. A test lays out a route by item lengths in metres, puts
 * POIs on the map and queues one list of hits for each map query. The search walks the route in
 * chunks, asks the map once per chunk and turns the hits into results. The map picks its answer by
 * the number of queries recorded so far, so the order of the AddHits calls matters, and clearing
 * the queries starts again with the first list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/alongroute/CorridorCandidate.h"
#include "search/alongroute/CorridorResultIterator.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "tests/search/alongroute/AlongRouteFixture.h"

namespace alongroutetest {
namespace {

class CorridorResultIteratorTest : public AlongRouteFixture {};

// At width 300 a chunk closes at 1200 m, so six items of 500 m make two chunks of three. The first
// chunk's hits arrive unsorted and rank 11, 21, 31, 41 and 51, so the quota of 4 cuts off id 5.
TEST_F(CorridorResultIteratorTest, QuotaKeepsTheNearestAndDropsTheRest) {
    SetRoute({500, 500, 500, 500, 500, 500});
    for (int32_t id = 1; id <= 6; ++id) AddPoi(id);
    AddHits({Hit(5, 1, 50), Hit(1, 1, 10), Hit(4, 1, 40), Hit(2, 1, 20), Hit(3, 1, 30)});
    AddHits({Hit(6, 1, 5)});
    auto search = MakeFuelSearch(4);

    EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1, 2, 3, 4}));
    // The quota was full within the first chunk: no second query.
    EXPECT_EQ(link->map->queries.size(), 1u);
}

// Id 1 comes twice in one chunk and again in the next, so the ids already reported have to be
// remembered across chunks. One distinct POI leaves room in the quota of 4, which is why a second
// query follows.
TEST_F(CorridorResultIteratorTest, PoiMetAgainIsReportedOnce) {
    SetRoute({500, 500, 500, 500, 500, 500});
    AddPoi(1);
    AddPoi(2);
    AddHits({Hit(1, 1, 10), Hit(1, 2, 12)});
    AddHits({Hit(1, 1, 10), Hit(2, 1, 20)});
    auto search = MakeFuelSearch(4);

    EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(link->map->queries.size(), 2u);
}

TEST_F(CorridorResultIteratorTest, EachPoiGoesToTheFirstCategoryWithRoom) {
    SetRoute({500, 500, 500});
    for (int32_t id = 1; id <= 3; ++id) AddPoi(id, kFood);
    AddHits({Hit(1, 1, 10), Hit(2, 1, 20), Hit(3, 1, 30)});
    // The quota counts per category, not for the whole run. POI 1 fits both categories and fills
    // Eat, POI 2 then falls through to Food, and POI 3 finds both full and is dropped.
    auto search =
        MakeSearch({MakeCategory(L"Eat", {kFuel, kFood}, 1), MakeCategory(L"Food", {kFood}, 2)}, /*quota=*/1);

    const auto results = RunAll(*search);
    ASSERT_EQ(Ids(results), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(std::wstring(results[0]->GetParent()->GetName()), L"Eat");
    EXPECT_EQ(std::wstring(results[1]->GetParent()->GetName()), L"Food");
    // One query serves both categories, with their types merged, so the shared kFood is asked for
    // once.
    EXPECT_EQ(link->map->queries[0].types, (IntKeyMap{kFuel, kFood}));
}

TEST_F(CorridorResultIteratorTest, CategoriesWithoutTypesGiveNothing) {
    SetRoute({500, 500});
    AddPoi(1);
    AddHits({Hit(1, 1, 10)});
    quor::IntfPtr<ISearchResult> notACategory = quor::MakeIntfPtr<ISearchResult>(
        quor::RefCntPtr<GeoResult>(new GeoResult(GeoPoiResult::kKind)));
    // Three ways to have no types: a category with an empty list, a result that is not a category,
    // and a null handle. The map holds a POI and a hit, so the empty outcome comes from the
    // categories.
    for (auto categories : std::vector<std::vector<quor::IntfPtr<ISearchResult>>>{
             {MakeCategory(L"Empty", {})}, {notACategory}, {quor::IntfPtr<ISearchResult>()}}) {
        auto search = MakeSearch(categories);
        EXPECT_TRUE(RunAll(*search).empty());
    }
    EXPECT_TRUE(link->map->queries.empty());
}

TEST_F(CorridorResultIteratorTest, RangeOfACategoryIsCollectedWithItsEnd) {
    SetRoute({500});
    // Type 702 is the last value of the range, the one on which the collected types and the
    // membership test differ.
    AddPoi(1, 702);
    AddHits({Hit(1, 1, 10)});
    PoiCategoryRecord record;
    record.SetRange(700, 702);
    quor::RefCntPtr<GeoPoiCategoryResult> category(new GeoPoiCategoryResult());
    category->SetCategory(record);
    auto search = MakeSearch({quor::MakeIntfPtr<ISearchResult>(category)});

    // Asked for, but the membership test leaves the range's end out.
    EXPECT_TRUE(RunAll(*search).empty());
    ASSERT_FALSE(link->map->queries.empty());
    EXPECT_EQ(link->map->queries[0].types, (IntKeyMap{700, 701, 702}));
}

// The second hit lies opposite to firstSide, and secondSecondary is set on POI 2 alone.
struct SideCase {
    const char* name;
    int32_t roadClass;
    // Hits in the order the map returns them: first id 1, then id 2.
    int32_t firstSide;
    int32_t secondSecondary;
    std::vector<int32_t> expected;
};

TEST_F(CorridorResultIteratorTest, FacingPoisOnMotorwaysKeepOneSide) {
    // On classes 1010 and 1020 one of two facing POIs survives, normally the one on side 1,
    // whichever comes first. Row two has sides 0 then 1, so id 2 replaces id 1. With 23 or 71 on
    // the later POI the choice turns round: sides 1 then 0 leave id 2, and sides 0 then 1 leave id
    // 1.
    const SideCase cases[] = {
        {"motorway keeps side 1", 1010, 1, 0, {1}},
        {"trunk keeps side 1 when it comes later", 1020, 0, 0, {2}},
        {"swap code keeps the later side 0", 1010, 1, 23, {2}},
        {"swap code drops the later side 1", 1010, 0, 71, {1}},
        {"other code", 1010, 1, 22, {1}},
        {"other road keeps both", kPlainRoad, 1, 23, {1, 2}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new map drops the hits and recorded queries of the previous case, so it must be in
        // place before this case adds its own.
        link->map = std::make_shared<MapData>();
        SetRoute({500, 500, 500, 500}, c.roadClass);
        AddPoi(1);
        AddPoi(2, kFuel, c.secondSecondary);
        AddHits({Hit(1, 5, 10, 0, c.firstSide), Hit(2, 5, 20, 0, 1 - c.firstSide)});
        auto search = MakeFuelSearch();
        const auto results = RunAll(*search);
        EXPECT_EQ(Ids(results), c.expected);
        for (const auto& result : results) {
            // A POI that survives still reports its own side, also when it replaced the earlier
            // one.
            const int32_t side = IdOf(result) == 1 ? c.firstSide : 1 - c.firstSide;
            EXPECT_EQ(Attribute(result, ResultAttributes::kRouteSide), side);
        }
    }
}

TEST_F(CorridorResultIteratorTest, SideCheckLooksAtOneItemAndOneCategory) {
    SetRoute({500, 500, 500, 500}, 1010);
    AddPoi(1);
    AddPoi(2);
    AddPoi(3, kFood);
    // 2 faces 1 from another item; 3 faces 1 but is of another category.
    AddHits({Hit(1, 5, 10, 0, 1), Hit(2, 5, 10, 1, 0), Hit(3, 5, 30, 0, 0)});
    auto search = MakeSearch({MakeCategory(L"Fuel", {kFuel}, 1), MakeCategory(L"Food", {kFood}, 2)});
    // The ranks are 15, 35 and 515, the last because item 1 starts at 500 m. Sides differ within
    // both pairs, yet nothing is dropped, since facing needs the same item and the same category.
    EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1, 3, 2}));
}

TEST_F(CorridorResultIteratorTest, RankingCountsWholeMetresFromTheVehicle) {
    // The first item has no length: the second starts at 0 as well.
    SetRoute({0, 500, 500, 500});
    for (int32_t id = 1; id <= 6; ++id) AddPoi(id);
    // Both distances are cut to whole metres before they are added to the start of the item. Id 1
    // gives 0 + 99 = 99, while cutting the sum 100.8 would give 100 and move it behind id 3.
    AddHits({
        Hit(1, 0.9, 99.9, 1),   // 99
        Hit(2, 10.0, 90.0, 1),  // 100, item 1
        Hit(3, 10.0, 90.0, 0),  // 100, item 0, farther
        Hit(6, 5.5, 95.0, 0),   // 100, item 0, nearer, larger id
        Hit(5, 5.5, 95.2, 0),   // 100, item 0, nearer, smaller id
        Hit(4, 3.2, 10.7, 2),   // 13 + 500
    });
    auto search = MakeFuelSearch(10);
    const auto results = RunAll(*search);

    EXPECT_EQ(Ids(results), (std::vector<int32_t>{1, 5, 6, 3, 2, 4}));
    std::vector<int32_t> distances;
    for (const auto& result : results) distances.push_back(Attribute(result, ResultAttributes::kDistance));
    EXPECT_EQ(distances, (std::vector<int32_t>{99, 100, 100, 100, 100, 513}));
}

TEST_F(CorridorResultIteratorTest, CandidateOrder) {
    // The ranking is passed apart from the hit, so each field of the order can be varied on its
    // own: ranking, then item, then distance, then id.
    auto make = [](int32_t id, int32_t ranking, int32_t item, double distance) {
        return CorridorCandidate{Hit(id, distance, 0, item), nullptr, ranking};
    };
    const CorridorCandidate::Less less;
    // Unsigned ranking: a negative one sorts last.
    EXPECT_TRUE(less(make(1, 5, 0, 0), make(1, -1, 0, 0)));
    EXPECT_TRUE(less(make(9, 5, 0, 9), make(1, 5, 1, 0)));
    EXPECT_TRUE(less(make(9, 5, 1, 1), make(1, 5, 1, 2)));
    // Ids compare like unsigned numbers too, so -1 comes after 1.
    EXPECT_TRUE(less(make(1, 5, 1, 1), make(-1, 5, 1, 1)));
    // Equal candidates must not be less than each other, as sorting needs a strict order.
    EXPECT_FALSE(less(make(1, 5, 1, 1), make(1, 5, 1, 1)));
}

TEST_F(CorridorResultIteratorTest, ChunksSpanFourWidths) {
    struct ChunkCase {
        int32_t roadClass;
        int width;
        std::vector<size_t> chunkItems;
    };
    // 500 m items: 1500 m reach 1200 m after three items, 2000 m reach 1600 m after four.
    const ChunkCase cases[] = {{kPlainRoad, 300, {3, 3, 2}}, {1010, 400, {4, 4}}, {1020, 400, {4, 4}}};
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.roadClass);
        link->map = std::make_shared<MapData>();
        SetRoute({500, 500, 500, 500, 500, 500, 500, 500}, c.roadClass);
        // No hits are queued, so the quota never fills and the walk goes on to the end of the
        // route.
        auto search = MakeFuelSearch();
        EXPECT_TRUE(RunAll(*search).empty());
        std::vector<size_t> counts;
        for (const auto& query : link->map->queries) {
            counts.push_back(query.polylineCount);
            EXPECT_EQ(query.width, c.width);
        }
        EXPECT_EQ(counts, c.chunkItems);
        ASSERT_EQ(link->map->queries.size(), c.chunkItems.size());
        // The second chunk begins with the item right after the first chunk, so no item is skipped
        // or searched twice.
        EXPECT_EQ(link->map->queries[1].firstPolyline, Item(c.chunkItems[0]).shape);
    }
}

TEST_F(CorridorResultIteratorTest, LaterChunksRankFromTheVehicle) {
    SetRoute({500, 500, 500, 500, 500, 500});
    AddPoi(1);
    AddHits({});
    // The item number in a hit counts within its chunk: 1 here is route item 4. Its start at 2000
    // m plus 2 and 30 gives 2032.
    AddHits({Hit(1, 2, 30, 1)});
    auto search = MakeFuelSearch();
    const auto results = RunAll(*search);
    ASSERT_EQ(results.size(), 1u);
    // Second chunk, its second item: 4 items of 500 m before it.
    EXPECT_EQ(Attribute(results[0], ResultAttributes::kDistance), 2032);
}

TEST_F(CorridorResultIteratorTest, ResultsArePoisUnderACopyOfTheirCategory) {
    SetRoute({500, 500, 500});
    AddPoi(1);
    AddPoi(2);
    AddHits({Hit(1, 4, 10, 0, 0), Hit(2, 4, 20, 1, 1)});
    // The kind, the name and the number 7 are checked on each parent below, so a copy that loses
    // one of them shows.
    const auto category = MakeCategory(L"Fuel", {kFuel}, 7, GeoPoiCategoryResult::kSubcategoryKind);
    auto search = MakeSearch({category});
    const auto results = RunAll(*search);

    ASSERT_EQ(results.size(), 2u);
    for (const auto& result : results) {
        EXPECT_EQ(result->GetKind(), GeoPoiResult::kKind);
        EXPECT_EQ(Attribute(result, ResultAttributes::kPoiOrigin), 2);
        EXPECT_EQ(result->GetSource().Get(), link.Get());
        const GeoResultPtr parent = result->GetParent();
        ASSERT_TRUE(parent);
        // The parent must be another object than the category passed in, so that results do not
        // share the caller's instance.
        EXPECT_NE(static_cast<ISearchResult*>(parent.Get()), category.Get());
        EXPECT_EQ(parent->GetKind(), GeoPoiCategoryResult::kSubcategoryKind);
        EXPECT_EQ(std::wstring(parent->GetName()), L"Fuel");
        EXPECT_EQ(static_cast<GeoPoiCategoryResult&>(*parent).GetCategory().GetKey().number, 7);
    }
    EXPECT_EQ(Attribute(results[0], ResultAttributes::kDistance), 14);
    EXPECT_EQ(Attribute(results[0], ResultAttributes::kRouteSide), 0);
    EXPECT_EQ(Attribute(results[1], ResultAttributes::kDistance), 524);
    EXPECT_EQ(Attribute(results[1], ResultAttributes::kRouteSide), 1);
    EXPECT_EQ(std::wstring(results[1]->GetName()), L"POI 2");
    // Each result's chain was handed to the chunk's resolver.
    EXPECT_EQ(link->resolverRuns, 2);
}

TEST_F(CorridorResultIteratorTest, MissingPiecesSkipHitsOrEndTheRunQuietly) {
    SetRoute({500, 500, 500});
    AddPoi(1);
    AddPoi(2);
    AddPoi(3);
    link->withoutPoi = {2};
    // 9 is not on the map; 2 has no POI record.
    AddHits({Hit(9, 1, 5), Hit(2, 1, 10), Hit(1, 1, 20), Hit(3, 1, 30)});
    auto search = MakeFuelSearch();
    EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1, 3}));

    // Makes the map answer with the same four hits again, so that the empty run below is due to
    // the missing address database.
    link->map->queries.clear();
    link->addressDatabase = false;
    EXPECT_TRUE(RunAll(*search).empty());
    link->addressDatabase = true;
    link->withMap = false;
    EXPECT_TRUE(RunAll(*search).empty());
}

TEST_F(CorridorResultIteratorTest, DegenerateRouteItemsEndQuietly) {
    // No points, a single point, and two equal points with zero length. None of these routes
    // reaches 1200 m, so the end of the route has to close the chunk, and the one query must still
    // be made.
    const std::vector<std::vector<testsupport::FakeRouteItem>> routes = {
        {{100, 0, {}}, {101, 0, {}}, {102, 0, {}}},
        {{100, 0, {{1.0f, 1.0f}}}, {101, 500, {}}},
        {{100, 0, {{1.0f, 1.0f}, {1.0f, 1.0f}}}},
    };
    for (const auto& items : routes) {
        link->map = std::make_shared<MapData>();
        AddPoi(1);
        AddHits({Hit(1, 1, 10)});
        manager->target = quor::RefCntPtr<FakeTarget>(new FakeTarget(testsupport::MakeFakeRouteResult(items)));
        auto search = MakeFuelSearch();
        EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1}));
    }
}

TEST_F(CorridorResultIteratorTest, CancelledRunKeepsWhatItFetched) {
    SetRoute({500, 500, 500, 500, 500, 500});
    for (int32_t id = 1; id <= 3; ++id) AddPoi(id);
    AddHits({Hit(1, 1, 10), Hit(2, 1, 20)});
    AddHits({Hit(3, 1, 10)});
    std::vector<quor::IntfPtr<ISearchResult>> categories{MakeCategory(L"Fuel", {kFuel})};
    CorridorResultIterator corridor(400, 300, categories, 4);
    RouteResult route;
    ASSERT_TRUE(manager->target->GetRouteResult(&route));
    // Start already fetches the first chunk, so Current is usable before any call of Next.
    ASSERT_TRUE(corridor.Start(LinkHandle(), route.CreateIterator(), 0));

    corridor.Cancel();
    EXPECT_EQ(IdOf(corridor.Current()), 1);
    ASSERT_TRUE(corridor.Next());
    EXPECT_EQ(IdOf(corridor.Current()), 2);
    // Cancelling stops further chunks but not the delivery of fetched hits. The quota of 4 and
    // three more route items would otherwise lead to a second query.
    EXPECT_FALSE(corridor.Next());
    EXPECT_FALSE(corridor.IsValid());
    EXPECT_FALSE(corridor.Current());
    EXPECT_EQ(link->map->queries.size(), 1u);

    // A new start leaves the cancelled state.
    link->map->hitsPerQuery.erase(link->map->hitsPerQuery.begin());
    link->map->queries.clear();
    ASSERT_TRUE(corridor.Start(LinkHandle(), route.CreateIterator(), 0));
    EXPECT_EQ(IdOf(corridor.Current()), 3);
}

}  // namespace
}  // namespace alongroutetest
