/*
 * Tests the database's searches by position, area, rectangle, postal code and route on small maps
 * written to disk. A test first adds elements to the in-memory map and keeps the ids it gets back,
 * then calls OpenMap to write the folder and open the database, and finally compares search
 * results with those ids. RecordingOverlay stands in for additional maps: it feeds a second
 * database's elements into the route search and records what it was asked. Coordinates are integer
 * file units of 0.00001 degree when elements are added and float degrees when searching, so 881000
 * is searched as 8.81.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/AlongRouteHit.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapOverlay.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/PlanarGeometry.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ElementDef;

const std::wstring kSearchFolder = L"\\Card\\Maps\\Search";
// The whole globe, for tests that want no limit by position. A default GeoRect{} is no substitute,
// as the rectangle searches refuse it and return false.
const GeoRect kEverything{-180.0f, -90.0f, 180.0f, 90.0f};

// Members are built in the order declared: the cache has to exist before the database that is
// constructed from it, and the module and temporary root come before both and outlive them.
class MapSearchesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An overlay is a local of the test body and is gone by now. Dropping the pointer first
        // means Close never runs with a stale one, even when a failed ASSERT left the test early.
        db_.SetOverlay(nullptr);
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }
    // File units of 0.00001 degree; returns the element's id.
    int32_t AddBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t code, bool named) {
        // The line runs from corner to corner, so its bounding box is the given box and the middle
        // of the line is the box centre.
        ElementDef e = testsupport::Polyline({{x0, y0}, {x1, y1}}, code);
        if (named) e.nameRef = map_.mainStreetName;
        map_.elements.elements.push_back(e);
        // Ids follow the position in the list, the first element being 128. With the three default
        // elements in place, the first one added makes the size 4 and gets 127 + 4 = 131.
        return static_cast<int32_t>(127 + map_.elements.elements.size());
    }
    int32_t AddPoint(int32_t x, int32_t y, uint16_t code) {
        map_.elements.elements.push_back(testsupport::PointElement(x, y, code));
        return static_cast<int32_t>(127 + map_.elements.elements.size());
    }
    // Call it after the last element is added, since the folder is written from the map's state at
    // this moment.
    void OpenMap() {
        map_.WriteFolder(root_, kSearchFolder);
        ASSERT_TRUE(db_.Open((kSearchFolder + L"\\europe.lvl").c_str(), 0));
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    testsupport::MiniMapFolder map_;
};

TEST_F(MapSearchesTest, FindElementAtSkipsReservedCodesAndStopsWhenClose) {
    AddBox(859990, 4959990, 860010, 4960010, 950, true);   // reserved code, centre on the point
    AddBox(859995, 4959995, 860005, 4960005, 5, false);    // unnamed
    // The centre is at (860000, 4959950), 50 units or about 55 m south of the searched point. It
    // wins although the two boxes before it are centred exactly on the point.
    const int32_t wide = AddBox(859900, 4959800, 860100, 4960100, 1050, true);
    AddBox(859990, 4959990, 860010, 4960010, 1100, true);  // code too high
    // The order of this element and the next matters: 111 m is already close enough to end the
    // search, so the exact match added after it must not be returned.
    const int32_t near = AddBox(869800, 4969900, 870200, 4970300, 5, true);  // centre 111 m north
    AddBox(869990, 4969990, 870010, 4970010, 6, true);                       // closer, but later
    OpenMap();
    EXPECT_EQ(db_.FindElementAt({8.6f, 49.6f}), wide);
    EXPECT_EQ(db_.FindElementAt({8.7f, 49.7f}), near);
    // With no element near the point the answer is 0, which is not a valid id.
    EXPECT_EQ(db_.FindElementAt({1.0f, 1.0f}), 0);
}

// Only typed elements whose area is the area or one of its related areas count.
TEST_F(MapSearchesTest, AreaTypeCodesComeFromTheAreaAndItsRelatedAreas) {
    // Its code 20 appears in none of the expected sets, which shows that lying inside an area's
    // box is not enough without belonging to the area.
    ElementDef unassigned = testsupport::PointElement(850010, 4950010, 20);  // in the box, in no area
    unassigned.nameRef = map_.marketName;
    map_.Add(unassigned);
    OpenMap();
    const int32_t city = db_.GetElementAreaId(129);
    std::vector<AreaId> related;
    ASSERT_EQ(db_.GetRelatedAreas(city, related), 1);
    ASSERT_FALSE(related.empty());
    const int32_t postalArea = related.front();
    const int32_t state = db_.GetAreasOfType(city, 8).at(0);
    const struct {
        AreaId area;
        IntKeyMap expected;
    } cases[] = {
        {city, {7}},        // the named point; the street is not typed, the area has shape class 2
        {postalArea, {7}},  // through its related city
        {state, {}},        // its box holds the elements, but none lies in it
        {-1, {}},
    };
    for (const auto& c : cases) {
        IntKeyMap codes{99};  // emptied first
        db_.CollectAreaTypeCodes(codes, c.area);
        EXPECT_EQ(codes, c.expected) << c.area;
    }
}

// The overlay of additional maps adds its codes and its elements, the latter without the
// code filter.
class RecordingOverlay : public IMapOverlay {
public:
    // Keeps a reference only, so the extra database must outlive the overlay.
    explicit RecordingOverlay(MapDatabase& extra) : extra_(extra) {}
    bool active = true;
    AreaId area = 0;
    std::wstring postalCode;
    int wraps = 0;
    bool baseWasEmpty = false;
    std::pair<int32_t, int32_t> codes{0, 0};

    bool IsActive() const override { return active; }
    bool OwnsElement(int32_t) const override { return false; }
    IMapElementPtr GetElement(int32_t) override { return nullptr; }
    IElementIteratorPtr WrapElements(const IElementIteratorPtr& base, const GeoRect& rect, int32_t from,
                                     int32_t to) override {
        ++wraps;
        // True only for a base iterator that exists but has nothing to deliver; a null base leaves
        // it false.
        baseWasEmpty = base != nullptr && !base->IsValid();
        codes = {from, to};
        // The base iterator and the code range are ignored, so the search receives elements of
        // codes it did not ask for, such as 55 when 20 is wanted.
        return extra_.GetElements(rect, 0, 0);
    }
    IShapeIteratorPtr WrapShapes(const IShapeIteratorPtr& base, const GeoRect&, int32_t, int32_t) override {
        return base;
    }
    void AddTypeCodes(IntKeyMap& set, AreaId a) override {
        area = a;
        // Each of the three code hooks inserts a different value, so a result set shows which hook
        // was called.
        set.insert(0x801);
    }
    void AddTypeCodesInRect(IntKeyMap& set, const GeoRect&) override { set.insert(0x802); }
    void AddTypeCodesByPostalCode(IntKeyMap& set, const GeoRect&, const wchar_t* code) override {
        postalCode = code;
        set.insert(0x803);
    }

private:
    MapDatabase& extra_;
};

TEST_F(MapSearchesTest, OverlayCodesAndElementsJoinTheSearches) {
    OpenMap();
    testsupport::MiniMapFolder overmap;
    // 20 units of latitude are 0.0002 degree, about 22 m and well inside the width of 100. The id
    // is numbered by the second map, and the hit must carry it unchanged.
    const int32_t near = overmap.Add(testsupport::PointElement(881000, 4980020, 55));  // 22 m off, not a wanted code
    overmap.Add(testsupport::PointElement(881000, 4990000, 55));                      // far off
    overmap.WriteFolder(root_, L"\\Card\\Maps\\Overmap");
    MapDatabase extra(cache_);
    ASSERT_TRUE(extra.Open(L"\\Card\\Maps\\Overmap\\europe.lvl", 0));
    RecordingOverlay overlay(extra);
    db_.SetOverlay(&overlay);

    const int32_t city = db_.GetElementAreaId(129);
    IntKeyMap codes;
    db_.CollectAreaTypeCodes(codes, city);
    EXPECT_EQ(codes, (IntKeyMap{7, 0x801}));
    EXPECT_EQ(overlay.area, city);
    codes.clear();
    EXPECT_TRUE(db_.CollectTypeCodesInRect(codes, kEverything));
    EXPECT_EQ(codes, (IntKeyMap{7, 0x802}));
    codes.clear();
    EXPECT_TRUE(db_.CollectTypeCodesByPostalCode(codes, kEverything, L"69117"));
    EXPECT_EQ(codes, (IntKeyMap{7, 0x803}));
    EXPECT_EQ(overlay.postalCode, L"69117");

    std::vector<AlongRouteHit> hits;
    // The base map has no element of code 20 near this line, so a hit can only come from the
    // overlay.
    EXPECT_TRUE(db_.FindAlongRoute({{{8.80f, 49.8f}, {8.82f, 49.8f}}}, 100, 2, IntKeyMap{20}, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].elementId, near);
    EXPECT_NEAR(hits[0].distance, GeoDistance(8.81, 49.8002, 8.81, 49.8), 0.5);
    EXPECT_EQ(hits[0].side, 0);
    // The route has one polyline, and the overlay was asked once. The count staying at 1 further
    // down proves that an inactive overlay is not asked at all.
    EXPECT_EQ(overlay.wraps, 1);
    EXPECT_TRUE(overlay.baseWasEmpty);
    EXPECT_EQ(overlay.codes, (std::pair<int32_t, int32_t>{-1, -1}));

    // An idle overlay adds nothing.
    overlay.active = false;
    codes.clear();
    EXPECT_TRUE(db_.CollectTypeCodesInRect(codes, kEverything));
    EXPECT_EQ(codes, (IntKeyMap{7}));
    hits.clear();
    EXPECT_TRUE(db_.FindAlongRoute({{{8.80f, 49.8f}, {8.82f, 49.8f}}}, 100, 2, IntKeyMap{20}, hits));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(overlay.wraps, 1);
    // Detached while the overlay and its database are still alive, as both are destroyed when the
    // body ends.
    db_.SetOverlay(nullptr);
    extra.Close();
}

TEST_F(MapSearchesTest, TypeCodesInARectangleAndByPostalCode) {
    ElementDef flagged = testsupport::Polyline({{860000, 4960000}, {860100, 4960100}}, 22);
    flagged.flags = 0x4000;  // typed by its flag, unnamed
    map_.Add(flagged);
    ElementDef area = flagged;
    area.typeCode = 23;
    area.letter = 'z';  // shape class 2 is never typed
    map_.Add(area);
    OpenMap();
    IntKeyMap codes{99};
    EXPECT_FALSE(db_.CollectTypeCodesInRect(codes, GeoRect{}));
    // A refused rectangle leaves the caller's set as it was. Accepted ones add to it, so 99
    // survives throughout, unlike in CollectAreaTypeCodes, which empties the set first.
    EXPECT_EQ(codes, (IntKeyMap{99}));
    EXPECT_TRUE(db_.CollectTypeCodesInRect(codes, GeoRect{8.59f, 49.59f, 8.61f, 49.61f}));
    EXPECT_EQ(codes, (IntKeyMap{22, 99}));
    EXPECT_TRUE(db_.CollectTypeCodesInRect(codes, kEverything));
    EXPECT_EQ(codes, (IntKeyMap{7, 22, 99}));  // the named point; the street is neither named as a point nor flagged

    const GeoRect defaults{8.49f, 49.49f, 8.51f, 49.51f};  // the three default elements
    IntKeyMap byCode;
    EXPECT_FALSE(db_.CollectTypeCodesByPostalCode(byCode, defaults, nullptr));
    EXPECT_FALSE(db_.CollectTypeCodesByPostalCode(byCode, GeoRect{}, L"69117"));
    // True means the arguments were usable, not that something was found: an unknown postal code
    // succeeds with an empty set.
    EXPECT_TRUE(db_.CollectTypeCodesByPostalCode(byCode, defaults, L"00000"));
    EXPECT_TRUE(byCode.empty());
    EXPECT_TRUE(db_.CollectTypeCodesByPostalCode(byCode, defaults, L"69117"));
    EXPECT_EQ(byCode, (IntKeyMap{7}));
}

TEST_F(MapSearchesTest, FindAlongRouteSidesGroupsAndDegenerateLines) {
    const int32_t north = AddPoint(881000, 4980050, 20);
    const int32_t south = AddPoint(881000, 4979950, 20);
    const int32_t onLine = AddPoint(881000, 4980000, 20);
    AddPoint(881000, 4980010, 21);  // not wanted
    AddPoint(881000, 4990000, 20);  // too far
    // One unit east of the joint at 8.82, so its closest point lies inside the second polyline,
    // while the first offers only its end point, a few millimetres farther. The next point mirrors
    // this on the west side.
    const int32_t nearSecond = AddPoint(882001, 4980030, 20);
    const int32_t nearFirst = AddPoint(881999, 4980030, 20);
    OpenMap();
    const std::vector<std::vector<GeoPoint>> route{{{8.80f, 49.8f}, {8.82f, 49.8f}}, {{8.82f, 49.8f}, {8.84f, 49.8f}}};
    const IntKeyMap wanted{20};
    const auto find = [&](int side) {
        std::vector<AlongRouteHit> hits;
        EXPECT_TRUE(db_.FindAlongRoute(route, 100, side, wanted, hits));
        std::map<int32_t, AlongRouteHit> byId;
        // The emplace fails on a repeated id, so this also checks that an element within reach of
        // both polylines is reported once.
        for (const AlongRouteHit& h : hits) EXPECT_TRUE(byId.emplace(h.elementId, h).second);
        return byId;
    };
    const std::map<int32_t, AlongRouteHit> both = find(2);
    ASSERT_EQ(both.size(), 5u);
    // The route runs east, so north is on its left, side 0, and south on its right, side 1. A
    // point exactly on the line counts as side 1, and a search for side 0 misses it.
    EXPECT_EQ(both.at(north).side, 0);
    EXPECT_EQ(both.at(south).side, 1);
    EXPECT_EQ(both.at(onLine).side, 1);
    EXPECT_NEAR(both.at(onLine).distance, 0.0, 0.01);
    // Measured from the start of the polyline to the closest point, here half of the line's
    // length.
    EXPECT_NEAR(both.at(onLine).along, GeoDistance(8.80, 49.8, 8.81, 49.8), 1.0);
    EXPECT_EQ(both.at(onLine).polyline, 0);
    EXPECT_EQ(both.at(nearFirst).polyline, 0);   // the second group is farther
    EXPECT_EQ(both.at(nearSecond).polyline, 1);  // the second group is nearer and replaces
    EXPECT_NEAR(both.at(nearSecond).distance, GeoDistance(8.82001, 49.8003, 8.82001, 49.8), 0.5);
    EXPECT_EQ(find(0).count(north), 1u);
    EXPECT_EQ(find(0).count(south), 0u);
    EXPECT_EQ(find(1).count(onLine), 1u);
    EXPECT_EQ(find(1).count(north), 0u);

    std::vector<AlongRouteHit> none;
    // A single point and an empty polyline have no segment to measure against. The search still
    // succeeds but finds nothing, although the single point coincides with a wanted element.
    EXPECT_TRUE(db_.FindAlongRoute({{{8.81f, 49.8f}}, {}}, 100, 2, wanted, none));
    EXPECT_TRUE(none.empty());
}

// Elements a metre or so either side of the width, on a slanted leg and far north: the
// search keeps exactly those whose measured distance is below the width.
TEST_F(MapSearchesTest, FindAlongRouteKeepsTheWidthExactly) {
    struct Leg {
        int32_t x0, y0, x1, y1;  // file units
    };
    const Leg legs[] = {{880000, 4980000, 882000, 4981000}, {880000, 8300000, 882000, 8300500}};
    std::vector<std::pair<int32_t, GeoPoint>> points;
    for (const Leg& leg : legs) {
        // Steps of one unit, about 1.1 m, put the points some 89 to 139 m north of the leg's
        // midpoint. Their distance to the slanted leg is smaller, which places the limit of 100
        // within the series.
        for (int32_t dy = 80; dy <= 125; ++dy) {
            const int32_t x = (leg.x0 + leg.x1) / 2;
            const int32_t y = (leg.y0 + leg.y1) / 2 + dy;
            // Floats near latitude 49.8 are about 0.4 m apart, so the reference distance is worked
            // out from float coordinates too, not from the exact file units.
            points.push_back({AddPoint(x, y, 20), GeoPoint{x * 1e-5f, y * 1e-5f}});
        }
    }
    OpenMap();
    for (const Leg& leg : legs) {
        const GeoPoint a{leg.x0 * 1e-5f, leg.y0 * 1e-5f};
        const GeoPoint b{leg.x1 * 1e-5f, leg.y1 * 1e-5f};
        std::vector<AlongRouteHit> hits;
        EXPECT_TRUE(db_.FindAlongRoute({{a, b}}, 100, 2, IntKeyMap{20}, hits));
        std::map<int32_t, double> found;
        for (const AlongRouteHit& h : hits) found[h.elementId] = h.distance;
        int inside = 0;
        for (const auto& [id, p] : points) {
            if (std::abs(p.y - a.y) > 1.0f) continue;  // the other leg's points
            const GeoPoint q = ClosestPointOnSegment(p, a, b);
            const double exact = GeoDistance(p.x, p.y, q.x, q.y);
            if (std::abs(exact - 100.0) < 0.05) continue;  // too close to call across float rounding
            EXPECT_EQ(found.count(id) == 1, exact < 100.0) << "element " << id << " at " << exact << " m";
            inside += exact < 100.0 ? 1 : 0;
        }
        // Guards against an empty check: without a point inside the width, a search that returned
        // nothing would pass.
        EXPECT_GT(inside, 0);
    }
}

// An element whose geometry does not fit its page is reported by every search that passes
// it, even one that skips it by its record, and the searches go on past it.
TEST_F(MapSearchesTest, SearchesReportUnreadableElementsTheyPassOver) {
    ElementDef broken = testsupport::Polyline({{881000, 4980000}}, 31);  // neither typed nor wanted
    broken.rawGeometry = {0x01, 0, 0, 0, 0, 0, 0, 0};                    // a polyline of no points
    map_.Add(broken);
    ElementDef flagged = testsupport::PointElement(881000, 4980000, 20);
    flagged.flags = 0x4000;  // typed, unnamed
    // Placed at the same spot and added after the broken element, so finding it proves that the
    // search carried on.
    const int32_t point = map_.Add(flagged);
    OpenMap();
    const GeoPoint at{8.81f, 49.8f};
    const struct {
        const char* search;
        std::function<void()> run;
    } cases[] = {
        {"type codes",
         [&] {
             IntKeyMap codes;
             EXPECT_TRUE(db_.CollectTypeCodesInRect(codes, kEverything));
             EXPECT_EQ(codes.count(20), 1u);
         }},
        {"element at", [&] { EXPECT_EQ(db_.FindElementAt(at), 0); }},  // the point is unnamed
        {"along a route",
         [&] {
             std::vector<AlongRouteHit> hits;
             EXPECT_TRUE(db_.FindAlongRoute({{{8.80f, 49.8f}, {8.82f, 49.8f}}}, 100, 2, IntKeyMap{20}, hits));
             ASSERT_EQ(hits.size(), 1u);
             EXPECT_EQ(hits[0].elementId, point);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        // Without this, the error left by one search would satisfy the check for the next.
        ClearThreadErrorInfo();
        c.run();
        // The error is expected even though the search itself reported success or simply found
        // nothing.
        EXPECT_EQ(testsupport::LastErrorCode(), 9);
    }
}

}  // namespace
