/*
 * Checks what the controller reads from its settings documents, what it writes back, and how it
 * treats texts it cannot use. A test puts XML fragments into a DataCase, Reload restarts the
 * controller over them, and a load or apply call then turns them into targets, positions,
 * categories or engine calls. The results are read from the controller's getters, from the stored
 * settings or from the fake engine, which records calls and storage use.
 */
#include "engine/routing/nearby/GeoResult.h"
#include "tests/app/shell/controller/ControllerFixture.h"

namespace {

// One body for each settings document. The empty defaults let a test name only the documents it
// needs.
struct DataCase {
    std::string userData{};
    std::string user{};
    std::string application{};
};

class ControllerDataTest : public ControllerTest {
protected:
    SettingsDocumentBodies Bodies() override {
        return {.application = documents.application, .userData = documents.userData, .user = documents.user};
    }
    // Restarts the controller over the documents.
    void Reload(const DataCase& data) {
        // The controller is stopped before its documents change, and they are assigned before
        // Bodies() builds the new start from them.
        Stop();
        documents = data;
        Start(Root(), Bodies());
    }
    // A missing target becomes a marker text, so tables can compare present and absent targets in
    // the same way.
    std::wstring LastText() {
        ITargetPtr last;
        return controller->GetLastTarget(last) ? TextOf(last) : L"<none>";
    }
    std::string LastGps() {
        float longitude = 0.0f;
        float latitude = 0.0f;
        if (!controller->GetLastGpsPosition(longitude, latitude)) return "none";
        // Two decimals are enough to tell the cases apart and avoid comparing floats directly.
        char text[64];
        std::snprintf(text, sizeof text, "%.2f|%.2f", longitude, latitude);
        return text;
    }

    DataCase documents;
};

TEST_F(ControllerDataTest, ThePoiCategoryFileIsSetFromTheSecondLoadOnByMapKind) {
    fake->mapKind = 1;
    controller->LoadNavigationData();
    // The first load sets no file at all. The second, with map kind 1, sets the US file, and the
    // third, with kind 0, sets none, so two entries remain after three loads.
    EXPECT_TRUE(fake->poiCategoryFiles.empty());
    controller->LoadNavigationData();
    fake->mapKind = 0;
    controller->LoadNavigationData();
    EXPECT_EQ(fake->poiCategoryFiles, (std::vector<std::wstring>{L"\\App\\poi_US.cat", L"<none>"}));
}

TEST_F(ControllerDataTest, StoredTargetsThatDoNotParseOrAreInvalidLeaveThemCleared) {
    const struct {
        std::string stored;
        std::wstring last;
    } cases[] = {
        {"T:0=DE/9=Main", L"T:0=DE/9=Main"},
        {"garbage", L"<none>"},
        {"V:0=DE/9=Main", L"<none>"},
    };
    for (const auto& c : cases) {
        Reload({.userData = "<LastTarget>" + c.stored + "</LastTarget>\n",
                .user = "<HomeTarget>" + c.stored + "</HomeTarget>\n"});
        controller->LoadNavigationData();
        EXPECT_EQ(LastText(), c.last) << c.stored;
        ITargetPtr home;
        // The home target is treated less strictly than the last target: the V: text is refused as
        // last target but still returned as home. Only the text that does not parse leaves home
        // unset.
        EXPECT_EQ(controller->GetHomeTarget(home), c.stored != "garbage") << c.stored;
    }
}

TEST_F(ControllerDataTest, TheLastGpsPositionIsTakenOnlyWhenItScansAndLiesOnTheMap) {
    // The fake map spans 10 W to 20 E, 40 N to 60 N.
    const struct {
        std::string stored;
        std::string taken;
    } cases[] = {
        {"11.500000|48.250000", "11.50|48.25"},
        {"-10.000000|40.000000", "-10.00|40.00"},
        {"20.000000|50.000000", "none"},
        {"11.5;48.25", "none"},
        {"abc|def", "none"},
        {"11.5|", "none"},
        {"30.000000|50.000000", "none"},
    };
    // Longitude comes first. The lower edges belong to the map, so -10|40 is taken, while the
    // right edge does not, so 20|50 is refused. A wrong separator or a missing number fails the
    // scan before the map matters.
    for (const auto& c : cases) {
        Reload({.userData = "<LastGpsPosition>" + c.stored + "</LastGpsPosition>\n"});
        controller->LoadNavigationData();
        EXPECT_EQ(LastGps(), c.taken) << c.stored;
    }
}

TEST_F(ControllerDataTest, SavingWritesTheTargetsAndThePositionAndDropsTheHandles) {
    Reload({.userData = "<LastGpsPosition>11.500000|48.250000</LastGpsPosition>\n"});
    controller->LoadNavigationData();
    ASSERT_TRUE(controller->SetLastTarget(MakeFakeTarget(L"T:9=Last")));
    ASSERT_TRUE(controller->SetHomeTarget(MakeFakeTarget(L"T:9=Home")));
    FakeStorageState& recent = fake->storageFactory.StateOf(L"\\Qelmo\\Settings\\Recent.storage");
    FakeStorageState& favorites = fake->storageFactory.StateOf(L"\\Qelmo\\Settings\\Favorites.storage");
    EXPECT_EQ(recent.loads, 1);
    EXPECT_EQ(favorites.loads, 1);
    EXPECT_TRUE(fake->Called("CreateRouteStorage(\\Qelmo\\Settings\\Routes)"));
    // Taken after both targets are set, so the check below counts just the one save that
    // SaveNavigationData adds, whatever setting the last target has saved before.
    const int recentSaves = recent.saves;

    controller->SaveNavigationData();
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kLastTargetKey), L"T:9=Last");
    EXPECT_EQ(Setting(SettingsStore::kUserSettings, CNavAppController::kHomeTargetKey), L"T:9=Home");
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kLastGpsPositionKey), L"11.500000|48.250000");
    EXPECT_EQ(recent.saves, recentSaves + 1);
    EXPECT_EQ(favorites.saves, 1);
    // Saving also ends the use of the data: the storage handles are released, and the getters
    // below report nothing until the next load.
    EXPECT_EQ(recent.handles, 0);
    EXPECT_EQ(favorites.handles, 0);
    EXPECT_EQ(LastText(), L"<none>");
    EXPECT_EQ(LastGps(), "none");
    ITargetStoragePtr storage;
    controller->GetRecentTargetsStorage(storage);
    EXPECT_FALSE(storage);
}

TEST_F(ControllerDataTest, ANullPositionIsNotWrittenAtMapClose) {
    Reload({.userData = "<LastGpsPosition>1.000000|2.000000</LastGpsPosition>\n"});
    // The stored 1|2 lies outside these bounds, so no position is taken. The bounds do contain
    // 0|0, so a check against the map alone would let a null position overwrite the stored text.
    fake->mapBounds = GeoRect{-1.0f, -1.0f, 1.0f, 1.0f};
    controller->LoadNavigationData();
    controller->SaveNavigationData();
    EXPECT_EQ(Setting(SettingsStore::kUserData, CNavAppController::kLastGpsPositionKey), L"1.000000|2.000000");
}

TEST_F(ControllerDataTest, TheDeveloperModeAndTheCountryContextAreLoaded) {
    Reload({.userData = "<LastCountryFederalState>T:0=AT@8</LastCountryFederalState>\n",
            .application = "<DevMode>1</DevMode>\n"});
    controller->LoadNavigationData();
    EXPECT_TRUE(controller->IsDeveloperMode());
    GeoResultPtr context;
    ASSERT_TRUE(controller->GetCountryFederalState(context));
    EXPECT_EQ(context->Name(), L"AT");

    // A stored context without a country gives an empty one.
    Reload({.userData = "<LastCountryFederalState>T:9=street</LastCountryFederalState>\n"});
    // The text parses but has no element 0, where the first document held AT. The load reports
    // failure and the context of the earlier load is not kept.
    EXPECT_FALSE(controller->LoadCountryFederalState());
    EXPECT_FALSE(controller->GetCountryFederalState(context));
}

TEST_F(ControllerDataTest, FavouritePoisAreTheElementsOfTheTextsThatParse) {
    Reload({.user = "<FavoritePOIs><POI>T:15=Fuel</POI><POI>broken</POI><POI>T:15=Food</POI></FavoritePOIs>\n"});
    std::vector<GeoResultPtr> pois;
    // Before the load there is no list to return, so the getter fails rather than handing out an
    // empty one.
    EXPECT_FALSE(controller->GetFavoritePOIs(pois));
    ASSERT_TRUE(controller->LoadFavoritePOIs());
    ASSERT_TRUE(controller->GetFavoritePOIs(pois));
    // The text that does not parse is skipped without failing the load, and the other two keep
    // their order.
    ASSERT_EQ(pois.size(), 2u);
    EXPECT_EQ(pois[0]->Name(), L"Fuel");
    EXPECT_EQ(pois[1]->Name(), L"Food");
}

TEST_F(ControllerDataTest, PoiWarnerSwitchesFlashAndCategories) {
    const std::string warner = "<POIWarner><Flash>1</Flash><PoiWarner>T:15=Camera</PoiWarner>"
                               "<PoiWarner>nonsense</PoiWarner></POIWarner>\n";
    for (bool position : {false, true}) {
        Reload({.user = warner});
        fake->hasPosition = position;
        ASSERT_TRUE(controller->ApplyPOIWarnerSettings());
        std::vector<std::string> expected = {"VoiceWarnings(1)", "DemoMode(1)", "ProcessTMC(0)"};
        if (position) expected.push_back("EnableWarnings(1)");
        expected.push_back("SetWarnCategories");
        // The whole call list is compared, so order and extra calls count. EnableWarnings appears
        // only with a position, and the categories are set last in both rounds.
        EXPECT_EQ(fake->calls, expected) << position;
        ASSERT_EQ(fake->warnCategories.size(), 1u);
        EXPECT_EQ(fake->warnCategories[0]->Name(), L"Camera");
    }
}

}  // namespace
