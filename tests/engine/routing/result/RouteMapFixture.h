/*
 * Gives tests a route and a map database made from the same builder, so that the links of the
 * route can be looked up in a real map. Tests add links to route_ first and then call Walk,
 * MapPoints or MapWord, which go through Engine. The first such call writes the map folder and
 * opens the database, later ones reuse it. TearDown closes the database before it unmounts the
 * archives.
 */
#pragma once
// A route builder whose links are served by a real map database over its mini map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/result/RouteItemIterator.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RouteBuilder.h"
#include "tests/support/TempDeviceRoot.h"

class RouteMapFixture : public ::testing::Test {
protected:
    void TearDown() override {
        db_->Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }

    // Writes and opens the map on first use: links are added before.
    MapDatabasePtr Engine() {
        // EXPECT_TRUE does not stop the test, so after a failed open the next call writes the
        // folder and tries again.
        if (!db_->IsOpen()) {
            route_.map.WriteFolder(root_, kFolder);
            EXPECT_TRUE(db_->Open((kFolder + L"\\europe.lvl").c_str(), 0));
        }
        return db_;
    }
    RouteIteratorPtr Walk(bool splitTurn = false, int vehicleType = 0) {
        // C++ leaves open whether Build() or Engine() runs first here, so neither may rely on the
        // other.
        return RouteItemIterator::Create(route_.Build(), Engine(), vehicleType, splitTurn);
    }
    std::vector<GeoPoint> MapPoints(int32_t linkId) {
        std::vector<GeoPoint> points;
        const IMapElementPtr link = Engine()->GetElement(linkId);
        if (link) static_cast<void>(link->GetPoints(points));
        return points;
    }
    uint32_t MapWord(int32_t linkId) {
        const IMapElementPtr link = Engine()->GetElement(linkId);
        // An unknown link gives 0, the same answer as a link whose word is 0.
        return link ? link->GetAttributes() : 0u;
    }

    static inline const std::wstring kFolder = L"\\Card\\Maps\\Route";

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    // Built from cache_, which must therefore stay declared above it.
    MapDatabasePtr db_{new MapDatabase(cache_)};
    testsupport::RouteBuilder route_;
};
