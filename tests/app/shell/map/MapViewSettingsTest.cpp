// The map view settings the manager carries into the views: schematic parameters, zoom
// steps and limits, the last visible area, auto zoom, arrow offsets, POIs and the map
// during a phone call.
#include <string>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/ResolutionSteps.h"
#include "tests/app/shell/map/MapManagerFixture.h"

namespace maptest {
namespace {

using MapViewSettingsTest = MapManagerTest;

std::string Steps(const std::string& steps) {
    return "<Map><Resolution>" + steps + "</Resolution><MaxRes3D>2.5</MaxRes3D></Map>\n";
}

constexpr const char* kFourSteps =
    "<Steps>4</Steps><SetRes ID=\"0\">0.5</SetRes><SetRes ID=\"1\">1</SetRes><SetRes ID=\"2\">2</SetRes>"
    "<SetRes ID=\"3\">4</SetRes>";

TEST_F(MapViewSettingsTest, SchematicParametersStartFromTheDefaultsAndTakeSixDigitColoursOnly) {
    LoadSettings({.application = "<Map><Schematic><PrimaryParams><ArrowSize>12</ArrowSize>"
                                 "<RouteColor>FF8000</RouteColor><AllColor>FF80</AllColor>"
                                 "<ForColor>GG0000</ForColor><LineBorderColor>FF80001</LineBorderColor>"
                                 "</PrimaryParams><SecondaryParams><BackgroundColor>102030</BackgroundColor>"
                                 "</SecondaryParams></Schematic></Map>\n"});
    MakeManager(false);
    manager->LoadMapSettings();
    const SchematicStyle& primary = manager->GetPrimarySchematicParams();
    const SchematicStyle& secondary = manager->GetSecondarySchematicParams();
    EXPECT_EQ(primary.arrowSize, 12);
    EXPECT_EQ(primary.radius, 20);
    EXPECT_EQ(primary.raRadius, 11);
    EXPECT_EQ(primary.routeWidth, 6);
    EXPECT_EQ(primary.lineBorderWidth, 2);
    EXPECT_EQ(primary.routeColor, 0x0080FFu);  // red in the low byte
    EXPECT_EQ(primary.allColor, 0xFFFFFFu);
    EXPECT_EQ(primary.forColor, 0x1200FFu);
    EXPECT_EQ(primary.lineBorderColor, 0xFFFFFFu);
    EXPECT_EQ(primary.backgroundColor, 0xDEDAD5u);
    EXPECT_EQ(secondary.arrowSize, 5);
    EXPECT_EQ(secondary.radius, 10);
    EXPECT_EQ(secondary.raRadius, 6);
    EXPECT_EQ(secondary.routeWidth, 2);
    EXPECT_EQ(secondary.allWidth, 0);
    EXPECT_EQ(secondary.forWidth, 0);
    EXPECT_EQ(secondary.forColor, 0x0000FFu);
    EXPECT_EQ(secondary.backgroundColor, 0x302010u);
    EXPECT_FLOAT_EQ(manager->GetMaxResolution3D(), 3.0f);
    EXPECT_EQ(manager->GetMapCenterType(), 0);
    // The start-up size makes the view.
    EXPECT_EQ(manager->GetMapRect(), (ScreenRect{0, 0, 480, 272}));
    EXPECT_EQ(core->createCalls, 1);
}

TEST_F(MapViewSettingsTest, AMissingStepRepeatsTheOneBefore) {
    LoadSettings({.application = Steps("<Steps>4</Steps><SetRes ID=\"1\">1.5</SetRes><SetRes ID=\"3\">4</SetRes>")});
    MakeManager(false);
    manager->LoadMapSettings();
    EXPECT_EQ(manager->GetResolutionSteps(), (std::vector<double>{0.0, 1.5, 1.5, 4.0}));
    EXPECT_FLOAT_EQ(manager->GetMaxResolution3D(), 2.5f);
}

TEST_F(MapViewSettingsTest, AStepCountBeyondAnyTableIsCut) {
    for (const char* count : {"2000000000", "-5"}) {
        LoadSettings({.application = Steps(std::string("<Steps>") + count + "</Steps><SetRes ID=\"0\">2</SetRes>")});
        MakeManager(false);
        manager->LoadMapSettings();
        const std::vector<double>& steps = manager->GetResolutionSteps();
        EXPECT_EQ(steps.size(), count[0] == '-' ? 0u : 1000u) << count;
        if (!steps.empty()) {
            EXPECT_EQ(steps.back(), 2.0);
        }
    }
}

TEST_F(MapViewSettingsTest, AResolutionFindsItsStep) {
    const std::vector<double> steps{0.5, 1.0, 2.0, 4.0};
    const std::pair<double, int32_t> cases[] = {{1.4, 1}, {1.6, 2}, {3.0, 3}, {0.3, 0}, {0.5, 0},
                                                {1.5, 1}, {9.0, 3}, {4.0, 3}};
    for (const auto& [resolution, index] : cases) EXPECT_EQ(ResolutionStepIndex(steps, resolution), index) << resolution;
    EXPECT_EQ(ResolutionStepIndex({}, 1.0), -1);

    LoadSettings({.application = Steps(kFourSteps)});
    MakeManager(false);
    manager->LoadMapSettings();
    core->resolution = 1.6;
    manager->OnMapViewChanged();
    EXPECT_EQ(manager->GetResolutionStepIndex(), 2);
    EXPECT_EQ(core->scaleNotifications, 1);
    manager->OnMapViewChanged();  // the same resolution: nothing
    EXPECT_EQ(core->scaleNotifications, 1);
}

TEST_F(MapViewSettingsTest, SteppingStopsAtTheEndsWithoutTouchingTheView) {
    MakeManager(false);
    EXPECT_EQ(manager->StepResolutionUp(), -1);
    EXPECT_EQ(manager->StepResolutionDown(), -1);
    LoadSettings({.application = Steps(kFourSteps)});
    manager->LoadMapSettings();
    EXPECT_EQ(manager->StepResolutionDown(), 0);
    EXPECT_TRUE(core->resolutionsSet.empty());
    for (int32_t expected : {1, 2, 3}) EXPECT_EQ(manager->StepResolutionUp(), expected);
    EXPECT_EQ(core->resolutionsSet, (std::vector<double>{1.0, 2.0, 4.0}));
    EXPECT_EQ(manager->StepResolutionUp(), 3);
    EXPECT_EQ(core->resolutionsSet.size(), 3u);
    EXPECT_EQ(core->scaleNotifications, 3);
    EXPECT_EQ(manager->StepResolutionDown(), 2);
    EXPECT_EQ(core->resolutionsSet.back(), 2.0);
}

TEST_F(MapViewSettingsTest, TheLastAreaIsShownOnlyWhenItHasSizeAndLiesInTheMap) {
    struct Case {
        std::string stored;
        bool shown;
        GeoRect expected;
    };
    const GeoRect extent{0.0f, 40.0f, 10.0f, 50.0f};
    const Case cases[] = {
        {"<LastVisibleArea>1.0|41.0|2.0|42.0</LastVisibleArea>", true, {1.0f, 41.0f, 2.0f, 42.0f}},
        {"<LastVisibleArea>1.0|41.0|1.0|42.0</LastVisibleArea>", true, extent},  // no width
        {"<LastVisibleArea>-1.0|41.0|2.0|42.0</LastVisibleArea>", true, extent},  // west of the map
        {"<LastVisibleArea>1.0|41.0|2.0</LastVisibleArea>", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        LoadSettings({.userData = c.stored + "\n"});
        core = std::make_shared<FakeMapCore>();
        MakeManager();
        ASSERT_EQ(core->shownAreas.size(), c.shown ? 1u : 0u) << c.stored;
        if (c.shown) {
            EXPECT_EQ(core->shownAreas[0], c.expected) << c.stored;
        }
    }
}

TEST_F(MapViewSettingsTest, ClosingTheMapStoresTheVisibleAreaForTheNextOpening) {
    MakeManager();
    core->visibleGeoArea = GeoRect{1.25f, 41.5f, 2.5f, 42.75f};
    manager->SaveLastVisibleArea();
    EXPECT_EQ(core->overmapUnloads, 1);
    std::wstring text;
    ASSERT_TRUE(store->GetString(SettingsStore::kUserData, L"/Settings/LastVisibleArea", text));
    EXPECT_EQ(text, L"1.250000|41.500000|2.500000|42.750000");

    manager->OnMapOpened();
    EXPECT_EQ(core->shownAreas.back(), core->visibleGeoArea);
    EXPECT_EQ(core->redraws, std::vector<bool>{true});
    EXPECT_EQ(core->overmapLoads, 1);
    EXPECT_EQ(core->poiWarnerApplications, 1);
    EXPECT_EQ(core->poiCalls.size(), 1u);
}

TEST_F(MapViewSettingsTest, TheAutoZoomTableFallsBackToTheSmallScreenAndFactorZeroIsOne) {
    const std::string table = "<AutoZoom><Settings ID=\"1\"><Screen Res=\"320x240\">"
                              "<SpeedSetting>30-1.5-1-2-3-2.0</SpeedSetting><SpeedSetting>bad</SpeedSetting>"
                              "<SpeedSetting>90-3.0-1-2-3-5.0</SpeedSetting></Screen></Settings></AutoZoom>\n";
    const std::pair<std::string, size_t> cases[] = {
        {"<AutoZoom><ZoomFactor>0</ZoomFactor></AutoZoom>\n", 1},
        {"<AutoZoom><ZoomFactor>1</ZoomFactor></AutoZoom>\n", 1},
        {"<AutoZoom><ZoomFactor>2</ZoomFactor></AutoZoom>\n", 0},
        {"", 0},
    };
    for (const auto& [user, tables] : cases) {
        LoadSettings({.application = table, .user = user});
        core = std::make_shared<FakeMapCore>();
        MakeManager();
        ASSERT_EQ(core->autoZoomTables.size(), tables) << user;
        if (tables > 0) {
            ASSERT_EQ(core->autoZoomTables[0].size(), 2u);
            EXPECT_EQ(core->autoZoomTables[0][1].speed, 90);
        }
    }
}

TEST_F(MapViewSettingsTest, ThreeDResolutionIsCappedWithoutAPositionOrWithoutAutoZoom) {
    LoadSettings({.application = Steps(""), .user = "<AutoZoom><AutoZoom3D>1</AutoZoom3D></AutoZoom>\n"});
    MakeManager(false);
    EXPECT_FALSE(manager->LimitResolutionIn3D());  // no view
    manager->LoadMapSettings();
    EXPECT_FALSE(manager->LimitResolutionIn3D());  // 2-D
    core->view3D = true;
    core->resolution = 1.0;
    EXPECT_FALSE(manager->LimitResolutionIn3D());
    core->lastGps = GeoPoint{0.0f, 0.0f};
    EXPECT_TRUE(manager->LimitResolutionIn3D());
    EXPECT_EQ(core->resolutionsSet, std::vector<double>{2.5});

    LoadSettings({.application = Steps("")});
    core->lastGps = GeoPoint{8.0f, 48.0f};
    core->resolution = 2.6;
    EXPECT_TRUE(manager->LimitResolutionIn3D());
    core->resolution = 2.5;
    EXPECT_FALSE(manager->LimitResolutionIn3D());
}

TEST_F(MapViewSettingsTest, POIsShownAreTheCategoriesTheTextsName) {
    LoadSettings({.user = "<POI><ShowPOI>poi:1</ShowPOI><ShowPOI>nothing</ShowPOI><ShowPOI>poi:7</ShowPOI></POI>\n"});
    MakeManager(false);
    manager->ApplyPOIVisibility();
    EXPECT_EQ(core->parsedCategoryTexts, (std::vector<std::wstring>{L"poi:1", L"nothing", L"poi:7"}));
    ASSERT_EQ(core->poiCalls.size(), 1u);
    EXPECT_TRUE(core->poiCalls[0].show);
    EXPECT_EQ(core->poiCalls[0].categories, 2u);
    LoadSettings({});
    manager->ApplyPOIVisibility();
    EXPECT_FALSE(core->poiCalls.back().show);
    EXPECT_FALSE(core->poiCalls.back().hasVector);
}

TEST_F(MapViewSettingsTest, WithoutACallTheInCallSettingsOnlyReapplyThePOIs) {
    LoadSettings({.user = "<POI><ShowPOI>poi:1</ShowPOI></POI>\n"});
    MakeManager();
    core->autoZoomModes.clear();
    core->streetNamesSet.clear();
    EXPECT_FALSE(manager->ApplyInCallSettings());
    EXPECT_EQ(core->poiCalls.size(), 1u);
    EXPECT_TRUE(core->autoZoomModes.empty());
    EXPECT_TRUE(core->streetNamesSet.empty());
    EXPECT_TRUE(core->view3DSet.empty());
}

TEST_F(MapViewSettingsTest, DuringACallTheReducedMapIsShownAndRestoredAfterwards) {
    LoadSettings({.application = "<InCallSettings><StreetNames2D>1</StreetNames2D><AutoZoomCfg>"
                                 "<SpeedSetting>50-2.0-1-2-3-4.0</SpeedSetting></AutoZoomCfg></InCallSettings>\n",
                  .user = "<AutoZoom><AutoZoom2D>1</AutoZoom2D></AutoZoom><Display><StreetNames2D>0</StreetNames2D>"
                          "<StandardView>1</StandardView></Display>\n"});
    MakeManager();
    core->view3D = true;
    core->poisVisible = true;
    core->callActive = true;
    EXPECT_TRUE(manager->ApplyInCallSettings());
    EXPECT_EQ(core->autoZoomModes, std::vector<int>{IMapManagerCore::kAutoZoomOff});
    EXPECT_EQ(core->view3DSet, std::vector<bool>{false});
    EXPECT_TRUE(core->streetNames);  // the 2-D in-call value, the view being 2-D now
    EXPECT_FALSE(core->poiCalls.back().show);
    ASSERT_EQ(core->autoZoomTables.size(), 1u);
    EXPECT_EQ(core->autoZoomTables[0].at(0).speed, 50);

    core->callActive = false;
    manager->RestoreNormalSettings();
    EXPECT_EQ(core->view3DSet, (std::vector<bool>{false, true}));  // the standard view
    EXPECT_EQ(core->autoZoomModes.back(), IMapManagerCore::kAutoZoomOff);  // 3-D: AutoZoom3D missing
    EXPECT_FALSE(core->streetNames);
    EXPECT_EQ(core->redraws, std::vector<bool>{false});
}

TEST_F(MapViewSettingsTest, MapNamesAreAppendedToTheCallersList) {
    core->mapNames = {L"Europe", L"Alps"};
    MakeManager(false);
    std::vector<std::wstring> names{L"kept"};
    manager->GetMapNames(names);
    manager->GetMapNames(names);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept", L"Europe", L"Alps", L"Europe", L"Alps"}));
}

}  // namespace
}  // namespace maptest
