/*
 * Runs the street, postal area, route and global POI searches on a small generated map and checks
 * both their results and the state they leave behind. A test fills the map and the tables first
 * and then calls OpenAddresses. A search returns a cursor, or null if it cannot run, and its query
 * and candidates stay in the search cache, where Cached and LastQuery read them. The normal form
 * goes through Search(), the extended form, which gives groups, through GetStreetSearchEx. The
 * last test drives the cache directly with a fill function of its own.
 */
#include "engine/addressdb/streetsearch/AddressQueries.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/addressdb/streetresults/IStreetGroup.h"
#include "engine/addressdb/streetresults/StreetGroup.h"
#include "engine/addressdb/streetsearch/ElementStreetCursor.h"
#include "engine/addressdb/streetsearch/IStreetGroupCursor.h"
#include "engine/addressdb/streetsearch/IStreetSearchEx.h"
#include "engine/addressdb/streetsearch/StreetCursor.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"
#include "tests/support/FakeRoute.h"

namespace {

constexpr uint16_t kNumber = 7;

class AddressQueriesTest : public StreetSearchTestBase {
protected:
    // These rows are defaults that a test can replace before OpenAddresses. The rectangle of the
    // postal area has equal corners, so it has no size. A POI row holds group, member, name,
    // element and class: {1, 21, "Zoo", 0, 4} is member 21 of group 1 with class 4.
    void SetUp() override {
        const GeoPointMicro p = Micro(0, 0);
        // One postal code of a single point, with sub-areas 7 and 8.
        postalCodes_ = {{kNumber, "60311", 7, {p.x, p.y, p.x, p.y}}, {kNumber, "60311", 8, {p.x, p.y, p.x, p.y}}};
        globalPois_ = {{1, 20, "Museum", 0, 3}, {1, 21, "Zoo", 0, 4}, {2, 30, "Burg", 0, 3}};
    }

    // The returned reference points into the cached set, and the local pointer is gone on return.
    // It holds only as long as the cache or another owner keeps that set, so read it before the
    // next search. With nothing cached, an empty static query is returned, which avoids a
    // reference to a temporary.
    const StreetQuery& LastQuery() {
        static const StreetQuery kNone;
        const StreetCandidateSetPtr set = Cached();
        return set != nullptr ? set->query : kNone;
    }
    AddressQueries& Queries() { return adb_.GetQueries(); }

    // Adds a named road at points relative to (kX, kY) and returns its element id. Flag 0x4000
    // marks it as representative, which the extended searches need in order to take it. Call it
    // before OpenAddresses.
    int32_t Representative(const std::string& name, const Points& relative) {
        Points points;
        for (const auto& [x, y] : relative) points.emplace_back(kX + x, kY + y);
        testsupport::ElementDef e = testsupport::Polyline(points, kRoadCode);
        e.roadClass = kRoadClass;
        e.flags = 0x4000;
        e.nameRef = map_.names.Add(name);
        return map_.Add(e);
    }
};

TEST_F(AddressQueriesTest, PostalAreaOfOnePointSearchesAroundIt) {
    OpenAddresses();
    // Sub-areas -2 and -1 both ask for the whole postal area, 7 for one part of it. With
    // areaKindFlag 0 the recorded kind is 2 or 3 accordingly; with 1 it is 0, while the kind in
    // the query itself stays the same.
    const struct {
        int32_t subArea;
        uint8_t areaKindFlag;
        int32_t kind;
        int32_t lastKind;
    } cases[] = {
        {-2, 0, StreetQuery::kPostalArea, 2},
        {-1, 0, StreetQuery::kPostalArea, 2},
        {-2, 1, StreetQuery::kPostalArea, 0},
        {7, 0, StreetQuery::kPostalSubArea, 3},
        {7, 1, StreetQuery::kPostalSubArea, 0},
    };
    for (const auto& c : cases) {
        QuerySettings settings;
        settings.areaKindFlag = c.areaKindFlag;
        Search().SetQuerySettings(settings);
        ASSERT_NE(Search().FindStreetsInPostalArea(kNumber, L"60311", c.subArea, L"", nullptr), nullptr);
        // The stored rectangle has no size, so the search widens it by about 1000 on either side
        // of the point, which makes the 2000 checked below.
        const StreetQuery& q = LastQuery();
        EXPECT_EQ(q.kind, c.kind) << c.subArea;
        EXPECT_EQ(q.subArea, c.subArea);
        EXPECT_EQ(q.postalCode, L"60311");
        EXPECT_EQ(adb_.GetLastQueryKind(), c.lastKind) << c.subArea;
        // Float degrees: a few millionths either way.
        EXPECT_NEAR(q.rect.x1 - q.rect.x0, 2000, 8);
        EXPECT_NEAR(q.rect.y1 - q.rect.y0, 2000, 8);
        EXPECT_NEAR((q.rect.x0 + q.rect.x1) / 2, Micro(0, 0).x, 8);
        // The normal form forgets the listed area; the extended form of one sub-area loads it.
        EXPECT_EQ(adb_.GetStreetElementFile().GetLoadedArea(), -1);
    }
    ASSERT_NE(adb_.GetStreetSearchEx().FindStreetsInPostalArea(kNumber, L"60311", kListedArea, L"", nullptr),
              nullptr);
    EXPECT_EQ(adb_.GetStreetElementFile().GetLoadedArea(), kListedArea);
    // The call before has loaded kListedArea, so -1 after this one shows that asking for the whole
    // postal area drops it again.
    ASSERT_NE(adb_.GetStreetSearchEx().FindStreetsInPostalArea(kNumber, L"60311", -2, L"", nullptr), nullptr);
    EXPECT_EQ(adb_.GetStreetElementFile().GetLoadedArea(), -1);
}

TEST_F(AddressQueriesTest, QueriesThatCannotRunGiveNull) {
    OpenAddresses();
    // Seeds the record with 3, so the later checks can tell that a rejected query leaves it alone.
    // The letter set is treated differently: it starts with 'A' and must be empty even though its
    // query returned null.
    Queries().RecordLastQueryKind(3);
    NextLetterSet set;
    set.Add('A');
    EXPECT_EQ(Search().FindStreetsAround(Degrees(0, 0), 0, L"", &set), nullptr);
    EXPECT_EQ(Search().FindStreetsAround(Degrees(0, 0), -5, L"", nullptr), nullptr);
    EXPECT_EQ(adb_.GetLastQueryKind(), 3);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(Search().FindStreetsAlongRoute(nullptr, 50, L"", nullptr), nullptr);
    // The route itself is usable, with one item of two points, so the null results below come from
    // the widths 0 and -1.
    auto items = std::make_shared<std::vector<RouteElement>>(1);
    (*items)[0].polyline = {Degrees(0, 0), Degrees(100, 0)};
    const RouteIteratorPtr route(new testsupport::FakeRouteIterator(items));
    EXPECT_EQ(Search().FindStreetsAlongRoute(route, 0, L"", nullptr), nullptr);
    EXPECT_EQ(Search().FindStreetsAlongRoute(route, -1, L"", nullptr), nullptr);
    // An area the map does not know has no rectangle.
    EXPECT_EQ(Search().FindStreetsInArea(123456, L"", nullptr), nullptr);
    EXPECT_EQ(adb_.GetStreetSearchEx().FindStreetsInArea(123456, L"", nullptr), nullptr);
    EXPECT_EQ(adb_.GetLastQueryKind(), 3);
}

TEST_F(AddressQueriesTest, CorridorFollowsTheRouteItems) {
    const int32_t near = Road("~Lindenweg", {{0, 20}, {100, 20}});
    Road("~Fernweg", {{0, 3000}, {100, 3000}});
    OpenAddresses();
    // Neighbouring items repeat their joint: 2 + 3 + 2 points make seven, and the query keeps five
    // because (50, 0) and (150, 0) are taken once.
    auto items = std::make_shared<std::vector<RouteElement>>(3);
    (*items)[0].polyline = {Degrees(0, 0), Degrees(50, 0)};
    (*items)[1].polyline = {Degrees(50, 0), Degrees(100, 0), Degrees(150, 0)};
    (*items)[2].polyline = {Degrees(150, 0), Degrees(200, 0)};
    const RouteIteratorPtr route(new testsupport::FakeRouteIterator(items));
    const StreetCursorPtr cursor = Search().FindStreetsAlongRoute(route, 100, L"", nullptr);
    ASSERT_NE(cursor, nullptr);
    const StreetQuery& q = LastQuery();
    EXPECT_EQ(q.kind, StreetQuery::kCorridor);
    EXPECT_EQ(q.corridorWidth, 100);
    EXPECT_EQ(q.polyline, (std::vector<GeoPoint>{Degrees(0, 0), Degrees(50, 0), Degrees(100, 0), Degrees(150, 0),
                                                 Degrees(200, 0)}));
    EXPECT_EQ(adb_.GetLastQueryKind(), 0);
    // About 22 m from the route; the other road lies 3 km away.
    EXPECT_EQ(Ids(cursor.Get()), std::vector<uint32_t>{static_cast<uint32_t>(near)});
}

TEST_F(AddressQueriesTest, VersionFourteenMapsTakeTheElementCursor) {
    const int32_t linden = Road("~Lindenweg", {{0, 0}, {100, 0}});
    // The POI row refers to the road by its element id, so the street found through group 3 must
    // be that same road.
    globalPois_.push_back({3, 40, "Lindenweg", static_cast<uint32_t>(linden), 0});
    // Opened with false, the map offers no groups: the extended calls below return null, and the
    // normal ones use ElementStreetCursor instead of StreetCursor.
    OpenAddresses(false);
    const GeoRect rect = Rect(-50, -50, 150, 50);
    IStreetSearchEx& ex = adb_.GetStreetSearchEx();
    EXPECT_EQ(ex.FindStreetsInRect(rect, L"", nullptr), nullptr);
    EXPECT_EQ(ex.FindStreetsAround(Degrees(0, 0), 100, L"", nullptr), nullptr);
    EXPECT_EQ(ex.FindStreetsInPostalArea(kNumber, L"60311", -1, L"", nullptr), nullptr);
    EXPECT_EQ(ex.FindStreetsInArea(db_.GetElementAreaId(129), L"", nullptr), nullptr);

    // After "Lin" the one matching street continues with a d; either case is accepted.
    NextLetterSet next;
    const StreetCursorPtr inRect = Search().FindStreetsInRect(rect, L"Lin", &next);
    ASSERT_NE(dynamic_cast<ElementStreetCursor*>(inRect.Get()), nullptr);
    EXPECT_TRUE(next.Contains('D') || next.Contains('d'));
    EXPECT_EQ(Names(inRect.Get()), std::vector<std::wstring>{L"Lindenweg"});
    // Names has walked the cursor to its end, so it no longer stands on a street.
    EXPECT_FALSE(inRect->IsValid());
    // dynamic_cast yields null for a null cursor as well, so the check in the loop catches both a
    // missing cursor and one of another type.
    for (const StreetCursorPtr& c : {Search().FindStreetsAround(Degrees(0, 0), 100, L"", nullptr),
                                     Search().FindStreetsInPostalArea(kNumber, L"60311", -1, L"", nullptr),
                                     Search().FindStreetsInArea(db_.GetElementAreaId(129), L"", nullptr)}) {
        EXPECT_NE(dynamic_cast<ElementStreetCursor*>(c.Get()), nullptr);
    }
    // Global POIs always come from the candidates: the street is made by element and name.
    const StreetCursorPtr pois = Search().FindGlobalPois(L"", 3, nullptr);
    ASSERT_NE(dynamic_cast<StreetCursor*>(pois.Get()), nullptr);
    ASSERT_TRUE(pois->IsValid());
    // The top bits of the id hold the name index, so the mask leaves only the element for the
    // comparison.
    EXPECT_EQ(pois->Current()->GetId() & IStreet::kElementMask, static_cast<uint32_t>(linden));
    EXPECT_STREQ(pois->Current()->GetName(), L"Lindenweg");
}

TEST_F(AddressQueriesTest, GlobalPoisByGroupAndClass) {
    OpenAddresses();
    // Group 0 stands for all groups, giving the members 20, 21 and 30. Group 9 has no rows, and
    // its search returns null and not an empty cursor.
    EXPECT_EQ(Search().GetGlobalPoiCodes(0), (std::set<uint16_t>{20, 21, 30}));
    EXPECT_EQ(Search().GetGlobalPoiCodes(1), (std::set<uint16_t>{20, 21}));
    EXPECT_EQ(Search().FindGlobalPois(L"", 9, nullptr), nullptr);
    ASSERT_NE(Search().FindGlobalPois(L"", 1, nullptr), nullptr);
    EXPECT_EQ(LastQuery().kind, StreetQuery::kGlobalPois);
    EXPECT_EQ(LastQuery().poiCode, 1);
    EXPECT_EQ(Cached()->entries.size(), 2u);
    // The POI value keeps the records of one class.
    QuerySettings settings;
    // Only Zoo has class 4, so of the two members of group 1 just 21 remains. Group and name are
    // as before, so the changed setting must also keep the cached set of two from being used.
    settings.poiValue = 4;
    Search().SetQuerySettings(settings);
    ASSERT_NE(Search().FindGlobalPois(L"", 1, nullptr), nullptr);
    ASSERT_EQ(Cached()->entries.size(), 1u);
    EXPECT_EQ(Cached()->entries[0].typeCode, 21);
    adb_.Close();
    EXPECT_TRUE(Search().GetGlobalPoiCodes(0).empty());
}

// Groups spread over several pages of the file (eight records a page), some members in more
// than one group: the lookup by group gives what reading every record gave.
TEST_F(AddressQueriesTest, GlobalPoiGroupsLookedUpAsReadingEveryRecord) {
    globalPois_.clear();
    // Makes 55 records: 19 for group 5, one for group 6 and seven for each of the five others. At
    // eight records a page, group 5 needs at least three pages. Members overlap: 6 to 9 belong to
    // both group 1 (3 to 9) and group 2 (6 to 12).
    for (uint16_t group : {1, 2, 5, 6, 9, 200, 0xFFFF}) {
        const uint16_t count = group == 5 ? 19 : group == 6 ? 1 : 7;
        for (uint16_t i = 0; i < count; ++i) {
            globalPois_.push_back({group, static_cast<uint16_t>((group * 3 + i) % 40), "Poi", 0, 3});
        }
    }
    OpenAddresses();
    // The keys take in every group present and absent ones next to them, such as 3 after 2 and
    // 0xFFFE before 0xFFFF, so a lookup that stops at the wrong record would show.
    for (uint16_t key : {0, 1, 2, 3, 5, 6, 7, 9, 10, 199, 200, 201, 0xFFFE, 0xFFFF}) {
        // The expected set comes from a plain pass over globalPois_, with key 0 taking every row.
        // A search must give a cursor exactly when that set is not empty.
        std::set<uint16_t> expected;
        for (const testsupport::GlobalPoiDef& r : globalPois_) {
            if (key == 0 || r.group == key) expected.insert(r.member);
        }
        EXPECT_EQ(Search().GetGlobalPoiCodes(key), expected) << key;
        EXPECT_EQ(Search().FindGlobalPois(L"", key, nullptr) != nullptr, !expected.empty()) << key;
    }
}

TEST_F(AddressQueriesTest, GlobalPoisOfAReopenedMapAreTheNewFiles) {
    OpenAddresses();
    // This search fills the cache with the two rows of the old file. The same search after
    // reopening must give one row, so a set cached before Close must not be used again.
    ASSERT_NE(Search().FindGlobalPois(L"", 1, nullptr), nullptr);
    EXPECT_EQ(Cached()->entries.size(), 2u);
    adb_.Close();
    // The file is replaced between Close and Open. Its groups are 1 and 3, so group 2, which
    // existed before, must now be unknown.
    root_.WriteFile(kFolder + L"\\GlobalPois.fsr",
                    testsupport::GlobalPoiFile({{1, 22, "Oper", 0, 3}, {3, 40, "Dom", 0, 3}}).Build());
    ASSERT_TRUE(adb_.Open(kFolder + L"\\europe.lvl"));
    EXPECT_EQ(Search().GetGlobalPoiCodes(0), (std::set<uint16_t>{22, 40}));
    EXPECT_EQ(Search().FindGlobalPois(L"", 2, nullptr), nullptr);
    ASSERT_NE(Search().FindGlobalPois(L"", 1, nullptr), nullptr);
    ASSERT_EQ(Cached()->entries.size(), 1u);
    EXPECT_EQ(Cached()->entries[0].typeCode, 22);
}

TEST_F(AddressQueriesTest, StreetsAndGroupsById) {
    const int32_t linden = Road("~Lindenweg", {{0, 0}, {100, 0}});
    OpenAddresses();
    // 0 and -1 name no element, so both lookups return null; as an unsigned id, -1 is 0xFFFFFFFF.
    for (int32_t id : {0, -1}) {
        EXPECT_EQ(Search().GetStreet(id, L"Lindenweg", -1, -1), nullptr);
        EXPECT_EQ(Search().GetStreetById(static_cast<uint32_t>(id), -1, -1), nullptr);
    }
    const StreetPtr street = Search().GetStreet(linden, L"Lindenweg", -1, -1);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetId(), static_cast<uint32_t>(linden));
    EXPECT_EQ(Search().GetStreetById(static_cast<uint32_t>(linden), -1, -1)->GetId(), static_cast<uint32_t>(linden));

    IStreetSearchEx& ex = adb_.GetStreetSearchEx();
    // An empty element list gives no group, even with a name that exists.
    EXPECT_EQ(ex.GetStreetGroup({}, L"Lindenweg", -1), nullptr);
    EXPECT_EQ(ex.GetStreetGroupByName({}, L"Lindenweg", L"", -1), nullptr);
    // The mode adds 1 if an area is given and 2 if the postal filter is not empty, so area 7 with
    // "Altstadt" gives 3, and neither of them gives 0.
    const struct {
        int32_t b;
        const wchar_t* second;
        uint32_t mode;
    } cases[] = {{-1, L"", 0}, {7, L"", 1}, {-1, L"Altstadt", 2}, {7, L"Altstadt", 3}};
    for (const auto& c : cases) {
        const StreetGroupPtr group = ex.GetStreetGroupByName({linden}, L"Lindenweg", c.second, c.b);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(dynamic_cast<StreetGroup*>(group.Get())->GetMode(), c.mode) << c.b << " " << c.second;
        EXPECT_EQ(group->GetPostalCodeFilter(), c.second);
        EXPECT_EQ(group->GetArea(), c.b);
    }
}

TEST_F(AddressQueriesTest, EqualNamesAreMergedAndTheirDuplicatesMarked) {
    // a and c touch and form one street; b lies apart. All are representatives, so that the
    // extended form takes them too.
    const int32_t a = Representative("~Lindenweg", {{0, 0}, {100, 0}});
    const int32_t b = Representative("~Lindenweg", {{5000, 0}, {5100, 0}});
    const int32_t c = Representative("~Lindenweg", {{100, 0}, {200, 0}});
    const int32_t ahorn = Representative("~Ahornweg", {{0, 50}, {100, 50}});
    OpenAddresses();
    const GeoRect rect = Rect(-100, -100, 5200, 100);
    const StreetCursorPtr first = Search().FindStreetsInRect(rect, L"", nullptr);
    ASSERT_NE(dynamic_cast<StreetCursor*>(first.Get()), nullptr);
    // The id of a stands for a and c, while b, 4800 units past the end of c, is a street of its
    // own despite the equal name. Ahornweg leads because the names come in alphabetical order.
    EXPECT_EQ(Ids(first.Get()), (std::vector<uint32_t>{static_cast<uint32_t>(ahorn), static_cast<uint32_t>(a),
                                                       static_cast<uint32_t>(b)}));
    // Four candidates lie behind the three streets. With the first cursor walked to its end, c
    // carries the marks of a candidate merged into the street of a; the mask 0x300 leaves the
    // other flag bits out of the comparison.
    const std::vector<StreetCandidate>& entries = Cached()->entries;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].id, c);
    EXPECT_EQ(entries[3].Flags() & 0x300, StreetCandidate::kDuplicate | StreetCandidate::kDone);
    // A later cursor of the same query takes the marks over without looking names up again.
    const uint32_t lookups = adb_.GetSearchCache().GetLookupCount();
    const StreetCursorPtr second = Search().FindStreetsInRect(rect, L"", nullptr);
    EXPECT_EQ(Ids(second.Get()), (std::vector<uint32_t>{static_cast<uint32_t>(ahorn), static_cast<uint32_t>(a),
                                                        static_cast<uint32_t>(b)}));
    EXPECT_EQ(adb_.GetSearchCache().GetLookupCount(), lookups);
    // The extended form groups the run.
    const StreetGroupCursorPtr groups = adb_.GetStreetSearchEx().FindStreetsInRect(rect, L"", nullptr);
    ASSERT_NE(groups, nullptr);
    std::vector<std::wstring> names;
    // Next tells whether there is a further group, and starting from IsValid lets an empty cursor
    // skip the loop. One group holds both Lindenweg streets, which is why the name comes up once.
    for (bool valid = groups->IsValid(); valid; valid = groups->Next()) names.push_back(groups->Current()->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Ahornweg", L"Lindenweg"}));
}

TEST_F(AddressQueriesTest, CandidateMarksAndScope) {
    // One name text with a slash gives two candidates of the same element. "B 3" comes second in
    // the text and has 1 in its low flag bits next to kRouteName; "Ringstr." has 0.
    const int32_t rep = Road("~Ringstr./B 3", {{0, 0}, {100, 0}});
    Road("~Ringstr.", {{0, 2000}, {100, 2000}});  // outside the radius
    Road("~Unbenannt", {{0, 0}, {0, 100}}, 900);  // not a street code
    OpenAddresses();
    // Only the representative flag of the element store marks names as representative.
    (void)rep;
    ASSERT_NE(Search().FindStreetsAround(Degrees(50, 0), 300, L"", nullptr), nullptr);
    const std::vector<StreetCandidate>& entries = Cached()->entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name(), "B 3");
    EXPECT_EQ(entries[0].Flags() & 0xFF, StreetCandidate::kRouteName | 1);
    EXPECT_EQ(entries[1].Flags() & 0xFF, 0);
    // The code set restricts the type codes.
    QuerySettings settings;
    // No road in range has code 1234, so no candidate is left, yet the search still returns a
    // cursor: an empty result is not the same as a query that cannot run.
    settings.codes = {1234};
    Search().SetQuerySettings(settings);
    ASSERT_NE(Search().FindStreetsAround(Degrees(50, 0), 300, L"", nullptr), nullptr);
    EXPECT_TRUE(Cached()->entries.empty());
}

TEST_F(AddressQueriesTest, CacheKeepsEntriesOfTheSameQuery) {
    OpenAddresses();
    StreetSearchCache& cache = adb_.GetSearchCache();
    int fills = 0;
    // Counts its calls, so fills shows when the cache has gathered candidates anew and when it has
    // reused what it had.
    const auto fill = [&fills](const StreetQuery&, std::vector<StreetCandidate>& out) {
        ++fills;
        out = {StreetCandidate("A", 1, nullptr, 1050, 0), StreetCandidate("B", 2, nullptr, 1050, 0)};
    };
    StreetQuery q;
    q.kind = StreetQuery::kRect;
    q.name = L"L";
    const StreetCandidateSetPtr first = cache.Acquire(q, fill);
    first->entries[0].CacheLevel(0);
    EXPECT_EQ(cache.Acquire(q, fill), first);
    // Another name alone does not call for a refill. As first is still held here, the cache makes
    // a new set with the same two candidates and their levels back at -1.
    q.name = L"LI";
    const StreetCandidateSetPtr longer = cache.Acquire(q, fill);
    EXPECT_NE(longer, first);
    ASSERT_EQ(longer->entries.size(), 2u);
    EXPECT_EQ(longer->entries[0].CachedLevel(), -1);
    // The old set keeps its levels for the cursors still on it.
    EXPECT_EQ(first->entries[0].CachedLevel(), 0);
    EXPECT_EQ(fills, 1);
    // The radius helps to select the candidates, so changing it makes the cache fill again.
    q.radius = 5;
    StreetCandidateSetPtr wider = cache.Acquire(q, fill);
    EXPECT_NE(wider, longer);
    EXPECT_EQ(fills, 2);
    // Held by the cache alone, a set forgets its levels in place for the next name.
    wider->entries[1].CacheLevel(2);
    // The raw pointer is kept only to compare addresses once reset has given up this test's hold
    // on the set. The same address then shows that the set was renamed in place, and level 2 must
    // have gone back to -1.
    const StreetCandidateSet* const unheld = wider.get();
    wider.reset();
    q.name = L"LIN";
    const StreetCandidateSetPtr renamed = cache.Acquire(q, fill);
    EXPECT_EQ(renamed.get(), unheld);
    EXPECT_EQ(renamed->query.name, L"LIN");
    EXPECT_EQ(renamed->entries[1].CachedLevel(), -1);
    EXPECT_EQ(fills, 2);
}

}  // namespace
