#pragma once
// The navigation core over the mini map: the map folder in the test's device root, a map
// database on it, and creators that make the onboard server over that map without tuner
// hardware (the RDS receiver).
#include <gtest/gtest.h>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/routing/server/IOnboardServer.h"
#include "navcore/core/CoreCreators.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace navcoretest {

class MiniMapCore {
public:
    MiniMapCore() {
        testsupport::MiniMapFolder folder;
        folder.WriteFolder(root, L"\\Card\\Maps");
        map = MapDatabasePtr(new MapDatabase(FileCache::Create(512)));
        EXPECT_TRUE(map->Open(L"\\Card\\Maps\\europe.lvl", 0));
    }

    CoreCreators OverTheMap(CoreCreators creators) {
        creators.onboardServer = [this](const quor::IntfPtr<MapDrawer::IMapDrawer>&, const IDatasetsPtr& datasets) {
            return CreateIOnboardServer(CreateRetrievalEngine(map), datasets);
        };
        creators.deviceType = [] { return 0u; };
        return creators;
    }

    TempDeviceRoot root;
    MapDatabasePtr map;
};

}  // namespace navcoretest
