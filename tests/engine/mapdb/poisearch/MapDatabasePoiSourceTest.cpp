/*
 * Writes two small map folders, opens them as real databases and runs one area search over the map
 * and an overmap. PoiSearch reads both through a MapDatabasePoiSource and puts the hits into the
 * result list of the fake address database. The expected names show which elements are left out
 * and that a split name gives two results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/poisearch/MapDatabasePoiSource.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/FakePoiDatabase.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

const std::wstring kMapFolder = L"\\Card\\Maps\\Poi";
const std::wstring kOvermapFolder = L"\\Card\\Maps\\Fuel";

// Presents a database as overmap 1; the query asks for its code 9 as OvermapCode(1, 9), so the
// number here and the one in the query must agree.
class MapOvermap : public PoiOvermap {
public:
    explicit MapOvermap(MapDatabase& db) : source_(db) {}
    int GetNumber() const override { return 1; }
    const PoiTypeIndex* GetTypeIndex() const override { return nullptr; }
    PoiMapSource* GetMap() override { return &source_; }

private:
    MapDatabasePoiSource source_;
};

class MapDatabasePoiSourceTest : public ::testing::Test {
protected:
    // Both maps are closed before the shared archive mount is emptied. The name markers are set
    // through a static call and outlive the fixture, so they go back to fixed values.
    void TearDown() override {
        map_.Close();
        overmap_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase map_{cache_};
    MapDatabase overmap_{cache_};
};

TEST_F(MapDatabasePoiSourceTest, SearchesTheMapAndItsOvermap) {
    testsupport::MiniMapFolder map;
    testsupport::ElementDef split = testsupport::PointElement(850010, 4950010, 5);
    split.nameRef = map.names.Add("~Main/Old Road");
    map.elements.elements.push_back(split);
    testsupport::ElementDef far = testsupport::PointElement(870000, 4970000, 5);
    far.nameRef = map.names.Add("Far Away");
    map.elements.elements.push_back(far);
    testsupport::ElementDef hidden = testsupport::PointElement(850020, 4950020, 5);
    hidden.nameRef = map.names.Add("Hidden");
    // Position and code both match the query, so this flag alone keeps the element out of the
    // results.
    hidden.flags = 0x80000000u;
    map.elements.elements.push_back(hidden);
    map.WriteFolder(root_, kMapFolder);

    testsupport::MiniMapFolder fuel;
    testsupport::ElementDef station = testsupport::PointElement(850030, 4950030, 9);
    station.nameRef = fuel.names.Add("Tank/A5");
    fuel.elements.elements.push_back(station);
    fuel.WriteFolder(root_, kOvermapFolder);

    ASSERT_TRUE(overmap_.Open((kOvermapFolder + L"\\europe.lvl").c_str(), 0));
    ASSERT_TRUE(map_.Open((kMapFolder + L"\\europe.lvl").c_str(), 0));
    // The database's map and one overmap, both real maps written by the test writers.
    MapOvermap overmap(overmap_);
    MapDatabasePoiSource source(map_);
    testsupport::FakeAddressDatabase db;
    db.mapSource = &source;
    db.overmaps = {&overmap};

    PoiQuery q;
    q.kind = PoiQuery::kAllInArea;
    // The elements use units ten times as coarse: 850010 corresponds to 8500100 and lies inside,
    // while 870000 corresponds to 8700000 and lies beyond 8510000.
    q.area = GeoRectMicro{8490000, 49490000, 8510000, 49510000};
    q.category.codes = {5, OvermapCode(1, 9)};
    PoiSearch::Run(db, q);
    std::vector<std::string> names;
    for (const PoiResult& r : db.results.Results()) names.emplace_back(r.name);
    // The checks below rely on this order: 0 and 2 are the two halves of "~Main/Old Road", and 1
    // comes from the overmap, where "Tank/A5" stays one name.
    EXPECT_EQ(names, (std::vector<std::string>{"Main", "Tank/A5", "Old Road"}));
    const PoiResult& tank = db.results.Results()[1];
    EXPECT_EQ(tank.overmap, &overmap);
    EXPECT_EQ(tank.code, OvermapCode(1, 9));
    EXPECT_EQ(db.results.Results()[0].flags & 0xFF, 0x30);
    EXPECT_EQ(db.results.Results()[2].flags & 0xFF, 0x81);
}

}  // namespace
