// Guidance's map seam over a small real map.
#include <gtest/gtest.h>

#include "engine/guidance/rules/CountryRules.h"
#include "engine/guidance/rules/MapDatabaseGuidanceMap.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

const std::wstring kGuidanceMapFolder = L"\\Card\\Maps\\Guidance";

class MapDatabaseGuidanceMapTest : public ::testing::Test {
protected:
    void TearDown() override {
        database_->Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }
    GuidanceMapPtr Open() {
        map_.WriteFolder(root_, kGuidanceMapFolder);
        EXPECT_TRUE(database_->Open((kGuidanceMapFolder + L"\\europe.lvl").c_str(), 0));
        return std::make_shared<MapDatabaseGuidanceMap>(database_);
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabasePtr database_{new MapDatabase(cache_)};
    testsupport::MiniMapFolder map_;
};

TEST_F(MapDatabaseGuidanceMapTest, ElementsNamesAndSearches) {
    const int32_t id = map_.AddNamed("Hauptstr.\\Main Street/B 27", 1030);
    const GuidanceMapPtr map = Open()->Clone();
    ASSERT_NE(map, nullptr);
    const GuidanceElementPtr element = map->GetElement(id);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetId(), id);
    EXPECT_EQ(element->GetElementType(), 1030);
    EXPECT_EQ(element->GetNames(), (std::vector<std::wstring>{L"Hauptstr.", L"Main Street", L"B 27"}));
    EXPECT_EQ(element->GetStreetNames(), (std::vector<std::wstring>{L"Hauptstr.", L"Main Street"}));
    const std::vector<int32_t> ids = element->GetNameIds(1);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(element->GetNameIds(-1), ids);
    EXPECT_TRUE(element->GetNameIds(2).empty());
    EXPECT_NE(map->GetNameText(ids.front()).find(L"Hauptstr."), std::wstring::npos);
    EXPECT_GE(element->GetShape().size(), 2u);

    for (const int32_t missing : {0, -1, 999999}) EXPECT_EQ(map->GetElement(missing), nullptr) << missing;
    GeoRect box = element->GetBoundingBox();
    box.Inflate(0.001f, 0.001f);
    const std::vector<GuidanceElementPtr> roads = map->FindElements(box, 1030, 1030);
    ASSERT_FALSE(roads.empty());
    EXPECT_EQ(roads.front()->GetElementType(), 1030);
    EXPECT_TRUE(map->FindElements(box, 920, 923).empty());
    std::vector<JunctionViewEntry> views;
    EXPECT_FALSE(map->GetJunctionViewEntries(id, views));

    CountryRules rules;
    rules.SetMapDatabase(map);
    rules.SetProperties({{L"Germany.RoadB", L"B "}});
    std::wstring text;
    ASSERT_TRUE(rules.GetStreetName(id, text));
    EXPECT_NE(text.find(L"Hauptstr."), std::wstring::npos);
}

}  // namespace
