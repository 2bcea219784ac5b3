#pragma once
// Test scaffolding: a device root with the archive file system set up, and map levels
// written by the graph writer and opened as loaded or paged stores behind RoadGraphLevels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "engine/mapdb/network/RoadGraphLevels.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/GraphWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace graphtest {

enum class StoreKind { Loaded, Paged };

inline std::unique_ptr<RoadGraphStore> MakeStore(StoreKind kind) {
    if (kind == StoreKind::Loaded) return std::make_unique<LoadedRoadGraphStore>();
    return std::make_unique<PagedRoadGraphStore>();
}

class TestLevels : public RoadGraphLevels {
public:
    RoadGraphStore* GetStore(int level) const override {
        return level >= 0 && level < static_cast<int>(stores.size()) ? stores[level].get() : nullptr;
    }
    std::vector<std::unique_ptr<RoadGraphStore>> stores;
};

// Writes one level ("\\g\\level.dat", ".sep", optional index) and describes it.
inline GraphLevelFiles WriteLevel(const TempDeviceRoot& root, testsupport::GraphWriter& writer, bool packed = false,
                                  bool separated = true, const std::vector<uint16_t>& index = {},
                                  GeoRect rect = GeoRect{0.0f, 0.0f, 1.0f, 1.0f}) {
    GraphLevelFiles files;
    files.graphPath = L"\\g\\level.dat";
    root.WriteFile(files.graphPath, packed ? writer.PackedGraph() : writer.Graph());
    if (separated) root.WriteFile(L"\\g\\level.sep", writer.Positions());
    if (!index.empty()) {
        files.indexPath = L"\\g\\level.idx";
        root.WriteFile(files.indexPath, testsupport::PageIndexFile(index));
    }
    files.crossings = writer.NodeCount();
    files.lastPage = writer.LastPage();
    files.lastOffset = writer.LastOffset();
    files.rect = rect;
    files.pageSize = static_cast<int>(writer.PageSize());
    files.separated = separated;
    files.packed = packed;
    return files;
}

// A fresh device root and archive file system for every test.
class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }

    // Opens a store of the kind over the files as level 0 of levels_; fails the test otherwise.
    RoadGraphStore& OpenLevel(StoreKind kind, const GraphLevelFiles& files, int cacheKb = 64) {
        auto store = MakeStore(kind);
        EXPECT_TRUE(store->Open(files));
        store->SetCacheSize(cacheKb);
        levels_.stores.push_back(std::move(store));
        return *levels_.stores.back();
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    TestLevels levels_;
};

}  // namespace graphtest
