/*
 * Tests the search from its helpers up to complete runs. The first tests take route chunking, name
 * splitting, result order and the category filter on their own; the PoiRunTest cases then put
 * elements into a fake database, call PoiSearch::Run and read the list in db_.results. That list
 * also remembers the last query, so a run depends on the one before it: when SameQuery holds, the
 * results stay and only their match states are adjusted, otherwise the map is queried again. The
 * fake map's query counter tells the two paths apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiResultCompare.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "tests/support/FakePoiDatabase.h"

namespace {

using testsupport::FakeAddressDatabase;
using testsupport::FakeOvermap;
using testsupport::FakePoiMap;
using testsupport::Micro;

// Builds a box of 2 * half degrees per side in the order west, south, east, north. At 50 degrees
// north, a half of 0.05 reaches about 3.6 km east and west.
GeoRectMicro Around(double lon, double lat, double half) {
    return GeoRectMicro{Micro(lon - half), Micro(lat - half), Micro(lon + half), Micro(lat + half)};
}

// Keeps the order of the list, so comparing the returned names checks the sorting as well as the
// selection.
std::vector<std::string> SearchNames(const PoiResultList& list) {
    std::vector<std::string> out;
    for (const PoiResult& r : list.Results()) out.push_back(r.name != nullptr ? r.name : "(null)");
    return out;
}

TEST(PoiSearchTest, ChunkSizesAndRouteChunks) {
    // The widths sit on both sides of the limits: an upper limit belongs to the smaller size, so
    // 200 still gives 25 and 201 gives 35.
    const std::pair<int, int> sizes[] = {{0, 25},     {200, 25},     {201, 35},   {2000, 35},
                                         {2001, 80},  {5000, 80},    {20000, 100}, {20001, 120}};
    for (const auto& [width, points] : sizes) EXPECT_EQ(PoiSearch::ChunkSize(width), points) << width;

    using Chunks = std::vector<std::pair<size_t, size_t>>;
    // Neighbouring chunks share their border point, so the stretch between them is not lost. With
    // 60 points a third chunk would cover just 50 to 59; that remainder joins the second chunk
    // instead. With 76 points the last index is 75, which gives three full chunks.
    EXPECT_EQ(PoiSearch::RouteChunks(60, 25), (Chunks{{0, 25}, {25, 59}}));
    EXPECT_EQ(PoiSearch::RouteChunks(76, 25), (Chunks{{0, 25}, {25, 50}, {50, 75}}));
    EXPECT_EQ(PoiSearch::RouteChunks(2, 25), (Chunks{{0, 1}}));
    EXPECT_TRUE(PoiSearch::RouteChunks(0, 25).empty());
}

TEST(PoiSearchTest, ElementNamesSplitIntoParts) {
    // The markers are shared state outside the map and the list, so they must be set before a name
    // is split.
    NameMarkers::Set('/', '\\', '~', '|');
    struct Part {
        std::string name;
        uint16_t flags;  // part index included
    };
    struct Case {
        std::wstring name;
        std::vector<Part> parts;
    };
    // The low hex digit is the part index, the higher bits record the markers before the part. In
    // Haupt~Bahnhof\Central, Bahnhof gets 0x20 | 1 and Central 0x40 | 2. A ~ at the start of a
    // name counts like a doubled one (0x30), and different markers in a row combine, so \~ gives
    // 0x40 | 0x30 = 0x70.
    const Case cases[] = {
        {L"~Main/Old Road", {{"Main", 0x30}, {"Old Road", 0x81}}},
        {L"Plain", {{"Plain", 0x00}}},
        {L"/A7", {{"A7", 0x80}}},
        {L"\\~Alt", {{"Alt", 0x70}}},
        {L"Haupt~Bahnhof\\Central", {{"Haupt", 0x00}, {"Bahnhof", 0x21}, {"Central", 0x42}}},
        {L"Dom~~Platz/B1", {{"Dom", 0x00}, {"Platz", 0x31}, {"B1", 0x82}}},
        {L"A//B", {{"A", 0x00}, {"B", 0x82}}},  // an empty part still counts
        {L"", {}},
    };
    for (const Case& c : cases) {
        FakePoiMap map;
        const int32_t id = map.AddPoint(8.0, 50.0, 7, c.name);
        PoiResultList list;
        PoiQuery query;
        PoiSearch::AddElementResult(map, nullptr, query, list, map.Element(id).type, id, 12.0f);
        ASSERT_EQ(list.Results().size(), c.parts.size()) << std::string(c.name.begin(), c.name.end());
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const PoiResult& r = list.Results()[i];
            EXPECT_EQ(std::string(r.name), c.parts[i].name);
            EXPECT_EQ(r.flags, c.parts[i].flags) << c.parts[i].name;
            EXPECT_EQ(r.id, static_cast<uint32_t>(id));
            EXPECT_EQ(r.code, 7);
            EXPECT_EQ(r.distance, -1.0f) << "no distance without sorting by it";
        }
    }
    // From an overmap: one result, the whole name, the overmap's code range.
    FakeOvermap overmap(3);
    const int32_t id = overmap.map.AddPoint(8.0, 50.0, 9, L"~Main/Old Road");
    PoiResultList list;
    PoiQuery query;
    query.kind = PoiQuery::kAllInArea;
    query.category.sortByDistance = 1;
    PoiSearch::AddElementResult(overmap.map, &overmap, query, list, overmap.map.Element(id).type, id, 12.0f);
    ASSERT_EQ(list.Results().size(), 1u);
    EXPECT_STREQ(list.Results()[0].name, "~Main/Old Road");
    EXPECT_EQ(list.Results()[0].flags, 0);
    // The overmap number picks a block of 4096 codes, and the overmap's own codes start 2048 into
    // it: 12288 + 2048 + 9 = 14345.
    EXPECT_EQ(list.Results()[0].code, 3 * 4096 + 2048 + 9);
    EXPECT_EQ(list.Results()[0].overmap, &overmap);
    EXPECT_EQ(list.Results()[0].distance, 12.0f);
}

TEST(PoiSearchTest, ResultOrder) {
    auto make = [](const char* name, float distance, uint16_t flags, uint16_t code, uint32_t id) {
        PoiResult r;
        r.name = name;
        r.distance = distance;
        r.flags = flags;
        r.code = code;
        r.id = id;
        return r;
    };
    // When both results have a distance it decides first, ahead of the route number mark 0x80 and
    // the names.
    EXPECT_TRUE(PoiResultCompare(make("Z", 3.0f, 0x80, 0, 0), make("A", 5.0f, 0, 0, 0)));
    EXPECT_FALSE(PoiResultCompare(make("A", 5.0f, 0, 0, 0), make("Z", 3.0f, 0x80, 0, 0)));
    // Without distances a route number goes last whatever the names.
    EXPECT_TRUE(PoiResultCompare(make("Z", -1.0f, 0, 0, 0), make("A", -1.0f, 0x80, 0, 0)));
    // One missing distance (-1) is enough to skip the distance step. Compared as plain numbers, -1
    // would come before 5 and put the route number first.
    EXPECT_TRUE(PoiResultCompare(make("Z", 5.0f, 0, 0, 0), make("A", -1.0f, 0x80, 0, 0)));
    // By byte value B comes before a, so this order holds only if case is folded. The codes 9 and
    // 1 must not matter while the names differ.
    EXPECT_TRUE(PoiResultCompare(make("apfel", -1.0f, 0, 9, 9), make("Birne", -1.0f, 0, 1, 1)));
    // Equal names: lower code (unsigned), then lower id (unsigned).
    EXPECT_TRUE(PoiResultCompare(make("X", -1.0f, 0, 5, 9), make("x", -1.0f, 0, 0x8000, 1)));
    EXPECT_TRUE(PoiResultCompare(make("X", -1.0f, 0, 5, 1), make("X", -1.0f, 0, 5, 0x80000000u)));
    // Equal results must not come before each other; a sort such as std::sort needs this strict
    // ordering.
    EXPECT_FALSE(PoiResultCompare(make("X", -1.0f, 0, 5, 1), make("X", -1.0f, 0, 5, 1)));
}

TEST(PoiSearchTest, CategoryFilterAndOvermapRelevance) {
    PoiCategory any;
    EXPECT_TRUE(any.Passes(5));
    EXPECT_TRUE(any.IsRelevantFor(-1));
    EXPECT_TRUE(any.IsRelevantFor(15));

    PoiCategory range;
    // The range is half open: 100 passes and 200 does not. In IsRelevantFor, -1 stands for the map
    // itself and other numbers for overmaps.
    range.lowestCode = 100;
    range.endCode = 200;
    EXPECT_TRUE(range.Passes(100));
    EXPECT_FALSE(range.Passes(200));
    EXPECT_TRUE(range.IsRelevantFor(-1));
    EXPECT_FALSE(range.IsRelevantFor(0));

    PoiCategory overmapRange;
    overmapRange.lowestCode = 4096 + 2048;
    overmapRange.endCode = 4096 + 2100;
    // The range from 6144 to 6195 lies wholly inside overmap 1's block, so neither the map nor
    // overmap 0 can contribute a result.
    EXPECT_FALSE(overmapRange.IsRelevantFor(-1));
    EXPECT_FALSE(overmapRange.IsRelevantFor(0));
    EXPECT_TRUE(overmapRange.IsRelevantFor(1));
    EXPECT_TRUE(overmapRange.Passes(OvermapCode(1, 10)));

    PoiCategory set;
    // A code list makes a source relevant as soon as one code belongs to it: 7 brings in the map,
    // the other code overmap 2, and nothing brings in overmap 1.
    set.codes = {7, OvermapCode(2, 1)};
    EXPECT_TRUE(set.Passes(7));
    EXPECT_FALSE(set.Passes(8));
    EXPECT_TRUE(set.IsRelevantFor(-1));
    EXPECT_FALSE(set.IsRelevantFor(1));
    EXPECT_TRUE(set.IsRelevantFor(2));
}

// Each test gets a new fixture object, so db_ starts without elements, results or a remembered
// query, and the first Run of a test has to search.
class PoiRunTest : public ::testing::Test {
protected:
    void SetUp() override { NameMarkers::Set('/', '\\', '~', '|'); }
    PoiQuery AreaQuery(int kind) const {
        PoiQuery q;
        q.kind = kind;
        q.area = Around(8.0, 50.0, 0.05);
        return q;
    }
    FakeAddressDatabase db_;
};

TEST_F(PoiRunTest, AreaScanTakesOnlyPoiElementsThatPassEveryTest) {
    FakePoiMap& map = db_.map;
    const int32_t cafe = map.AddPoint(8.0, 50.0, 7, L"Cafe");
    const int32_t far = map.AddPoint(8.04, 50.0, 7, L"Far Cafe");  // about 2.9 km east
    map.AddPoint(8.01, 50.0, 300, L"Other Code");
    const int32_t unnamed = map.AddPoint(8.0, 50.001, 7, L"");
    map.Element(unnamed).type.nameRef = -1;  // a point without a name is no POI
    const int32_t typedLine = map.AddPoint(8.0, 50.002, 7, L"Line Poi");
    // A line with flag 0x4000 counts as a POI when everything in the area is wanted, but not when
    // the query asks for points. The area below carries the same flag and is still left out.
    map.Element(typedLine).type.letter = 'l';
    map.Element(typedLine).type.flags = 0x4000;
    const int32_t area = map.AddPoint(8.0, 50.003, 7, L"Area");
    map.Element(area).type.letter = 'y';
    map.Element(area).type.flags = 0x4000;
    const int32_t hidden = map.AddPoint(8.0, 50.004, 7, L"Hidden");
    map.Element(hidden).type.flags = 0x80000000u;
    map.AddPoint(9.0, 50.0, 7, L"Outside");

    PoiQuery all = AreaQuery(PoiQuery::kAllInArea);
    all.category.lowestCode = 0;
    all.category.endCode = 100;
    PoiSearch::Run(db_, all);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Cafe", "Far Cafe", "Line Poi"}));
    for (const PoiResult& r : db_.results.Results()) EXPECT_NE(r.flags & PoiResult::kFinished, 0);

    PoiQuery points = all;
    points.kind = PoiQuery::kPointsInArea;
    PoiSearch::Run(db_, points);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Cafe", "Far Cafe"}));

    PoiQuery radius = all;
    radius.kind = PoiQuery::kPointsInRadius;
    radius.centre = GeoPoint{8.0f, 50.0f};
    // Radius and distances are in metres: the Cafe lies at the centre, the Far Cafe about 2870 m
    // away and so outside.
    radius.radius = 1000;
    radius.category.sortByDistance = 1;
    PoiSearch::Run(db_, radius);
    ASSERT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Cafe"}));
    EXPECT_EQ(db_.results.Results()[0].id, static_cast<uint32_t>(cafe));
    radius.radius = 5000;
    PoiSearch::Run(db_, radius);  // another centre or radius is not the same query only by kind
    ASSERT_EQ(db_.results.Results().size(), 1u) << "same area: the radius alone does not search again";
    // Growing the box from 0.05 to 0.06 degrees makes this another query. Only now does the radius
    // of 5000 take effect and let in the second cafe.
    radius.area = Around(8.0, 50.0, 0.06);
    PoiSearch::Run(db_, radius);
    ASSERT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Cafe", "Far Cafe"}));
    EXPECT_LT(db_.results.Results()[0].distance, 1.0f);
    EXPECT_NEAR(db_.results.Results()[1].distance, 2870.0f, 30.0f);
    EXPECT_EQ(db_.results.Results()[1].id, static_cast<uint32_t>(far));
}

TEST_F(PoiRunTest, AreaListAndPostalCodeRestrictTheMap) {
    FakePoiMap& map = db_.map;
    const int32_t a = map.AddPoint(8.0, 50.0, 7, L"In Area");
    const int32_t b = map.AddPoint(8.0, 50.01, 7, L"In Suburb");
    const int32_t c = map.AddPoint(8.0, 50.02, 7, L"Elsewhere");
    const int32_t zero = map.AddPoint(8.0, 50.03, 7, L"Area Zero");
    // The points all lie inside the query's box, so only their area ids can separate them. Area 12
    // comes in because it is related to 10; 14 is not related, and an area id of 0 does not match
    // either.
    map.areaOf = {{a, 10}, {b, 12}, {c, 14}, {zero, 0}};
    map.related[10] = {12};
    map.postalCodes = {{a, L"60311"}, {b, L"60AB"}};

    PoiQuery q = AreaQuery(PoiQuery::kInAdminArea);
    q.areaId = 10;
    PoiSearch::Run(db_, q);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"In Area", "In Suburb"}));

    q.kind = PoiQuery::kByAreaAndPostalCode;
    // Both conditions must hold: In Area drops out by its postal code, and In Suburb stays because
    // letters compare without regard to case.
    q.postalCode = L"60ab";
    PoiSearch::Run(db_, q);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"In Suburb"}));
}

TEST_F(PoiRunTest, OvermapsAndTheAreaIndexJoinTheMapsResults) {
    FakeOvermap fuel(1);
    fuel.map.AddPoint(8.0, 50.0, 5, L"Bft Tank");
    db_.overmaps = {&fuel};
    db_.map.AddPoint(8.0, 50.0, 7, L"Cafe");

    PoiQuery q = AreaQuery(PoiQuery::kAllInArea);
    PoiSearch::Run(db_, q);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Bft Tank", "Cafe"}));
    EXPECT_EQ(db_.results.Results()[0].code, OvermapCode(1, 5));

    // A filter on the overmap's codes leaves the map itself out.
    PoiQuery onlyFuel = q;
    // The range runs from 6144 up to but not including 8192, the rest of overmap 1's block. Since
    // the map's code 7 cannot fall into it, the query count must stay the same.
    onlyFuel.category.lowestCode = OvermapCode(1, 0);
    onlyFuel.category.endCode = OvermapCode(1, 0) + 2048;
    const int queriesBefore = db_.map.queries;
    PoiSearch::Run(db_, onlyFuel);
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"Bft Tank"}));
    EXPECT_EQ(db_.map.queries, queriesBefore);
}

TEST_F(PoiRunTest, AlongRouteTakesEachElementOnceWithinTheCorridor) {
    FakePoiMap& map = db_.map;
    PoiQuery q = AreaQuery(PoiQuery::kAllInArea);
    q.corridorWidth = 200;
    // The points lie about 72 m apart, from 8.0 to 8.059. A width of 200 gives chunks of 25 steps,
    // so the route is cut into 0 to 25 and 25 to 59, hence the two map queries expected below.
    for (int i = 0; i < 60; ++i) q.route.push_back(GeoPoint{8.0f + 0.001f * static_cast<float>(i), 50.0f});
    const int32_t shared = map.AddPoint(8.025, 50.0005, 7, L"On Shared Point");  // ~56 m off, both chunks
    map.AddPoint(8.0, 50.001, 7, L"Near Start");   // ~111 m north
    map.AddPoint(8.059, 49.9985, 7, L"Near End");  // ~167 m south
    map.AddPoint(8.03, 50.005, 7, L"Too Far");     // ~556 m north
    map.AddPoint(7.998, 50.0, 7, L"Before Start");   // ~143 m west of the first point
    q.category.sortByDistance = 1;
    PoiSearch::Run(db_, q);
    // Sorted by distance from the route: about 56, 111, 143 and 167 m. The 167 m result shows that
    // the width of 200 applies on either side of the line and is not halved, and Before Start
    // shows that the corridor reaches past the first point.
    EXPECT_EQ(SearchNames(db_.results), (std::vector<std::string>{"On Shared Point", "Near Start", "Before Start", "Near End"}));
    EXPECT_EQ(map.queries, 2);
    EXPECT_EQ(std::count_if(db_.results.Results().begin(), db_.results.Results().end(),
                            [&](const PoiResult& r) { return r.id == static_cast<uint32_t>(shared); }),
              1);
}

TEST_F(PoiRunTest, SameQueryRefinesInsteadOfSearching) {
    db_.map.AddPoint(8.0, 50.0, 7, L"Cafe");
    PoiQuery q = AreaQuery(PoiQuery::kAllInArea);
    q.name = L"C";
    PoiSearch::Run(db_, q);
    ASSERT_EQ(db_.map.queries, 1);
    // Stands in for the evaluation a PoiMatchView would do between two runs; the cell value is 9,
    // computed with level 1.
    db_.results.Results()[0].state = PoiResult::kComputed | 1;

    q.name = L"Ca";
    PoiSearch::Run(db_, q);
    EXPECT_EQ(db_.map.queries, 1);
    EXPECT_EQ(db_.results.Results()[0].state, 0x91u);
    q.name = L"C";
    PoiSearch::Run(db_, q);
    EXPECT_EQ(db_.results.Results()[0].state, 0x9u);

    // Another category mode keeps the results but evaluates them afresh.
    q.category.mode = 1;
    PoiSearch::Run(db_, q);
    EXPECT_EQ(db_.map.queries, 1);
    EXPECT_EQ(db_.results.Results()[0].state, 0u);

    // Anything else searches again.
    q.area = Around(8.0, 50.0, 0.5);
    PoiSearch::Run(db_, q);
    EXPECT_EQ(db_.map.queries, 2);
}

TEST(PoiSameQueryTest, ComparesWhatEachKindUses) {
    PoiQuery a;
    a.kind = PoiQuery::kInAdminArea;
    a.areaId = 4;
    PoiQuery b = a;
    b.area = Around(1, 1, 1);  // not used by kind 4
    // The name is left out of the comparison on purpose of refining: a changed name adjusts the
    // stored match states instead of causing a search.
    b.name = L"x";
    EXPECT_TRUE(PoiSearch::SameQuery(a, b));
    b.areaId = 6;
    EXPECT_FALSE(PoiSearch::SameQuery(a, b));
    b = a;
    b.category.codes = {1};
    EXPECT_FALSE(PoiSearch::SameQuery(a, b));
    b = a;
    b.category.compareWord = 2;
    EXPECT_FALSE(PoiSearch::SameQuery(a, b));
    b = a;
    b.category.sortByDistance = 1;  // counts only for kinds 2 and 3
    EXPECT_TRUE(PoiSearch::SameQuery(a, b));
    // b still has sortByDistance set from the step above, and for this kind the difference counts.
    a.kind = b.kind = PoiQuery::kAllInArea;
    EXPECT_FALSE(PoiSearch::SameQuery(a, b));
    a.kind = b.kind = PoiQuery::kByType;
    a.typeNumber = b.typeNumber = 3;
    b.poiClass = 5;
    EXPECT_FALSE(PoiSearch::SameQuery(a, b));
    a.kind = b.kind = 9;
    // An unknown kind is not even equal to itself, so such a query cannot reuse earlier results.
    EXPECT_FALSE(PoiSearch::SameQuery(a, a));
    a.kind = b.kind = PoiQuery::kByPostalCode;
    a.postalCode = L"1";
    b = a;
    EXPECT_TRUE(PoiSearch::SameQuery(a, b));
}

}  // namespace
