#pragma once
// A small opened map for the street searches: roads are added by name text (with their
// markers) and points in file units (0.00001 degree) around 9 E, 50 N.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

class StreetMapTestBase : public ::testing::Test {
protected:
    static constexpr int32_t kX = 900000;
    static constexpr int32_t kY = 5000000;
    static constexpr uint16_t kRoadCode = 1050;
    static constexpr uint8_t kRoadClass = 3;

    using Points = std::vector<std::pair<int32_t, int32_t>>;

    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }

    // Points relative to (kX, kY); an empty name writes no name reference.
    int32_t Road(const std::string& name, const Points& relative, uint16_t code = kRoadCode,
                 uint8_t roadClass = kRoadClass, uint8_t letter = 'l') {
        Points points;
        for (const auto& [x, y] : relative) points.emplace_back(kX + x, kY + y);
        testsupport::ElementDef e = letter == 't' ? testsupport::PointElement(points[0].first, points[0].second, code)
                                                   : testsupport::Polyline(points, code);
        e.roadClass = roadClass;
        if (letter != 't') e.letter = letter;
        e.nameRef = name.empty() ? -1 : map_.names.Add(name);
        return map_.Add(e);
    }

    // A file-unit point relative to (kX, kY) in millionths of a degree.
    static GeoPointMicro Micro(int32_t x, int32_t y) { return {(kX + x) * 10, (kY + y) * 10}; }
    static GeoPoint Degrees(int32_t x, int32_t y) { return Micro(x, y).ToGeoPoint(); }

    MapDatabase& Open() {
        if (!db_.IsOpen()) {
            map_.WriteFolder(root_, kFolder);
            EXPECT_TRUE(db_.Open((kFolder + L"\\europe.lvl").c_str(), 0));
        }
        return db_;
    }

    const std::wstring kFolder = L"\\Card\\Maps\\Streets";
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    testsupport::MiniMapFolder map_;
};
