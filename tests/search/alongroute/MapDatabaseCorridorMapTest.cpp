/*
 * Runs the along-route search against a real map database instead of the fake map. The test writes
 * a small map folder with three road pieces and four POIs, opens it, and lets the link build its
 * corridor map over that database. A fake route names the same road elements, so search, database
 * and route have to agree on ids and coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "search/alongroute/MapDatabaseCorridorMap.h"
#include "tests/search/alongroute/AlongRouteFixture.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace alongroutetest {
namespace {

const std::wstring kFolder = L"\\Card\\Maps\\Along";
// File units of 0.00001 degree: 696 units of longitude are about 500 m at 49.8 degrees
// north, 45 units of latitude about 50 m.
constexpr int32_t kWest = 880000;
constexpr int32_t kNorth = 4980000;
constexpr int32_t kItemUnits = 696;

class MapDatabaseCorridorMapTest : public AlongRouteFixture {
protected:
    // Runs before the members are destroyed, so the database closes and the archives are unmounted
    // while the cache and the folder still exist.
    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }
    // The id follows from the position in the list: the first element gets 127 + 1 = 128. Elements
    // therefore have to be appended here and not reordered afterwards.
    int32_t Add(const testsupport::ElementDef& element) {
        map_.elements.elements.push_back(element);
        return static_cast<int32_t>(127 + map_.elements.elements.size());
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    // Declared before the database that takes it, since members are built in this order.
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    testsupport::MiniMapFolder map_;
};

TEST_F(MapDatabaseCorridorMapTest, FindsAndRanksPoisOfTheOpenMap) {
    std::vector<testsupport::FakeRouteItem> items;
    for (int32_t i = 0; i < 3; ++i) {
        // Each piece starts where the one before ends, so the route is one straight line to the
        // east.
        const int32_t x0 = kWest + i * kItemUnits;
        const int32_t road = Add(testsupport::Polyline({{x0, kNorth}, {x0 + kItemUnits, kNorth}}, kPlainRoad));
        items.push_back({road, 500, {{x0 * 1e-5f, kNorth * 1e-5f}, {(x0 + kItemUnits) * 1e-5f, kNorth * 1e-5f}}});
    }
    const int32_t left = Add(testsupport::PointElement(kWest + kItemUnits + 348, kNorth + 45, kFuel));
    const int32_t right = Add(testsupport::PointElement(kWest + 200, kNorth - 72, kFuel));
    Add(testsupport::PointElement(kWest + 2 * kItemUnits + 348, kNorth + 45, kFood));  // not wanted
    Add(testsupport::PointElement(kWest + 348, kNorth + 540, kFuel));                  // 600 m off
    // The folder is written from the list as it stands, so the elements have to be added before
    // this.
    map_.WriteFolder(root_, kFolder);
    ASSERT_TRUE(db_.Open((kFolder + L"\\europe.lvl").c_str(), 0));

    manager->target = quor::RefCntPtr<FakeTarget>(new FakeTarget(testsupport::MakeFakeRouteResult(items)));
    link->everyPoi = true;
    link->corridorMap = [this] { return std::make_unique<MapDatabaseCorridorMap>(db_); };
    auto search = MakeFuelSearch();
    const auto results = RunAll(*search);

    // The POI to the south ranks first although it was added later. The route runs east, so south
    // is side 1 and north is side 0.
    ASSERT_EQ(Ids(results), (std::vector<int32_t>{right, left}));
    EXPECT_EQ(Attribute(results[0], ResultAttributes::kRouteSide), 1);
    EXPECT_EQ(Attribute(results[1], ResultAttributes::kRouteSide), 0);
    // 144 m along and 80 m off; 250 m along the second item and 50 m off.
    EXPECT_NEAR(Attribute(results[0], ResultAttributes::kDistance), 224, 3);
    EXPECT_NEAR(Attribute(results[1], ResultAttributes::kDistance), 800, 3);
}

}  // namespace
}  // namespace alongroutetest
