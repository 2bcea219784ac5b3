// Street queries over a main map with an overmap: ids of the overmap are answered by the
// drawer, and with flag B the overmap's streets join the candidates.
#include <gtest/gtest.h>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetsearch/AddressQueries.h"
#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/QuerySettings.h"
#include "tests/engine/addressdb/overmap/OvermapTestBase.h"

namespace {

// Sets up a main map with one overmap that holds a single road, Seeweg. The base SetUp runs first,
// the files are written before the maps are opened, and the overmap is added before the address
// database opens on the main map.
class OvermapStreetsTest : public OvermapTestBase {
protected:
    void SetUp() override {
        OvermapTestBase::SetUp();
        testsupport::MiniMapFolder streets;
        testsupport::ElementDef road = testsupport::Polyline({{kFarX, kFarY}, {kFarX + 100, kFarY}}, 1050);
        road.nameRef = streets.names.Add("~Seeweg");
        road.flags = 0x4000;
        overmapRoad_ = streets.Add(road);
        streets.WriteFolder(root_, L"\\Card\\S");
        for (const wchar_t* name : {L"Cities.stb", L"Cities.stc_0", L"CStreets.stb", L"CStreets.stc_0",
                                    L"CStreets.itbl", L"AreaRecsFull.bin", L"CStreetAreas.lst",
                                    L"CStreetAreaReps.bin"}) {
            root_.WriteFile(std::wstring(L"\\Card\\Main\\") + name, std::vector<uint8_t>{0});
        }
        OpenMain();
        ASSERT_EQ(drawer_->AddOvermap(L"\\Card\\S\\europe.lvl"), 0);
        adb_ = std::make_unique<AddressDatabaseImpl>(&Main());
        ASSERT_TRUE(adb_->Open(L"\\Card\\Main\\europe.lvl"));
    }
    void TearDown() override {
        // The database was given a pointer to the main map, so it goes before the base class tears
        // its part down.
        adb_.reset();
        OvermapTestBase::TearDown();
    }

    // Id of the road in the overmap's own numbering, known only after SetUp has added it.
    int32_t overmapRoad_ = 0;
    std::unique_ptr<AddressDatabaseImpl> adb_;
};

TEST_F(OvermapStreetsTest, OvermapIdsAreAnsweredByTheDrawer) {
    IStreetSearch& search = adb_->GetStreetSearch();
    // TagId turns the road's id inside the overmap into one that can be used from the main map.
    // Streets report this tagged id and not the plain one.
    const int32_t id = overmap::TagId(overmapRoad_, 0);
    const StreetPtr street = search.GetStreet(id, L"Seeweg", -1, -1);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->GetId(), static_cast<uint32_t>(id));
    const StreetPtr byId = search.GetStreetById(static_cast<uint32_t>(id), -1, -1);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->GetId(), static_cast<uint32_t>(id));
}

TEST_F(OvermapStreetsTest, FlagBTakesTheOvermapsStreets) {
    IStreetSearch& search = adb_->GetStreetSearch();
    // No settings have been given yet and the overmap's street is found, so the flag is on from
    // the start.
    const StreetCursorPtr cursor = search.FindStreetsInRect(kFarRect, L"See", nullptr);
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->IsValid());
    EXPECT_EQ(cursor->Current()->GetId(), static_cast<uint32_t>(overmap::TagId(overmapRoad_, 0)));
    EXPECT_FALSE(cursor->Next());
    const StreetCandidateSetPtr set = adb_->GetSearchCache().Current();
    ASSERT_EQ(set->entries.size(), 1u);
    // The type code is tagged like the id, so the candidate does not carry the plain 1050.
    EXPECT_EQ(set->entries[0].typeCode, overmap::TagCode(1050, 0));

    QuerySettings settings;
    // Rectangle and name stay the same, so the candidate cached above must not be served again.
    // The main map has no match there, and the cursor exists but stands on nothing.
    settings.flagB = 0;
    search.SetQuerySettings(settings);
    const StreetCursorPtr mainOnly = search.FindStreetsInRect(kFarRect, L"See", nullptr);
    ASSERT_NE(mainOnly, nullptr);
    EXPECT_FALSE(mainOnly->IsValid());
}

}  // namespace
