/*
 * Checks how the routing settings are read from two documents and handed to the engine. The
 * application document holds the tables (speeds, factors, priority values), and the user's
 * document holds only the numbers of the chosen rows. Reading joins both into a
 * RoutingSettingsValues, and applying writes that to the fake routing and traffic manager, whose
 * recorded members the tests compare. Some tests go through the controller, others call the
 * reading and applying functions directly with a settings text of their own.
 */
#include "app/shell/routing/RoutingSettings.h"

#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"

namespace {

using shelltest::FakeCalculationCore;

// Option 2 and route type 1; highway priority 3 (0.5), ferry 4, toll road 5.
constexpr const char* kApplication =
    "<Routing>"
    "<RoutingOption ID=\"2\"><VehicleType>7</VehicleType>"
    "<SpeedProfile><Open>1|2|3|4|5|6|7|8</Open><City>11|12|13|14|15|16|17|18</City></SpeedProfile>"
    "<SpeedProfile_US><Open>21|22|23|24|25|26|27|28</Open><City>31|32|33|34|35|36|37|38</City></SpeedProfile_US>"
    "<PreferenceFactor><Open>2|2|2|2|2|2|2</Open><City>2|2|2|2|2|2|2</City><Special>2|2|2|2|2|2</Special>"
    "</PreferenceFactor></RoutingOption>"
    "<RoutingOption ID=\"3\"><VehicleType>123456</VehicleType></RoutingOption>"
    "<RoutingOption ID=\"4\"><VehicleType>-5</VehicleType></RoutingOption>"
    "<RouteType ID=\"1\"><Value>0.7</Value>"
    "<PreferenceFactor><Open>3|3|3|3|3|3|3</Open><City>3|3|3|3|3|3|3</City><Special>3|3|3|3|3|0.5</Special>"
    "</PreferenceFactor></RouteType>"
    "<Highway><Priority ID=\"3\"><Value>0.5</Value></Priority><Priority ID=\"4\"><Value>1.0</Value></Priority>"
    "<Priority ID=\"5\"><Value>0.25</Value></Priority></Highway>"
    "</Routing>";

class RoutingSettingsTest : public ControllerTest {
protected:
    // The user's body is put together from the ferry and traffic members at the moment of the
    // call. Changing a member afterwards has no effect until the base fixture is set up again.
    SettingsDocumentBodies Bodies() override {
        return {.application = kApplication,
                .user = std::string("<Routing><RoutingOption>2</RoutingOption><RouteType>1</RouteType>"
                                    "<Highway>3</Highway><Tollroad>5</Tollroad><Ferry>") +
                        ferry + "</Ferry><ConsiderTMC>0</ConsiderTMC></Routing>" + traffic};
    }
    void SetUp() override {
        ControllerTest::SetUp();
        core = std::make_shared<FakeCalculationCore>();
        SetRouteCalculationCore(core);
    }
    void TearDown() override {
        // Unregistered before the base fixture goes, so that no later test finds this test's core.
        SetRouteCalculationCore(nullptr);
        ControllerTest::TearDown();
    }

    std::shared_ptr<FakeCalculationCore> core;
    std::string ferry = "4";
    std::string traffic = "<TMC><AutoRecalculation>0</AutoRecalculation></TMC>";
};

TEST_F(RoutingSettingsTest, TheUsersChoicesReachRoutingAndTheTrafficManager) {
    controller->ApplyRoutingSettings();
    const shelltest::FakeRouting& routing = *core->routing;
    EXPECT_EQ(routing.profile.vehicleType, 7);
    // The profile has eight speeds per kind of road. Index 7 is the last entry of the Open list,
    // 8, and index 0 the first entry of the City list, 11.
    EXPECT_EQ(routing.profile.openRoadSpeeds[7], 8);
    EXPECT_EQ(routing.profile.citySpeeds[0], 11);
    // Both records are set: factor by factor 2 x 3, and 2 x 0.5 for the last.
    ASSERT_TRUE(routing.factors.valid);
    EXPECT_FLOAT_EQ(routing.factors.factors[0], 6.0f);
    // The three lists are joined in the order Open, City, Special: 7 + 7 + 6 = 20 factors, so
    // index 19 is the last Special entry, 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(routing.factors.factors[19], 1.0f);
    // Ferry 1.0 leaves factor 16 alone; toll road 0.25 and highway 0.5 replace theirs.
    EXPECT_EQ(routing.single, (std::map<int, float>{{0, 0.5f}, {8, 0.5f}, {17, 0.25f}}));
    EXPECT_FLOAT_EQ(routing.routeType.value, 0.7f);
    EXPECT_FALSE(routing.routeType.considerTraffic);
    // AutoRecalculation 0 is passed on as mode 2; the next test shows 1 passed on as mode 1.
    EXPECT_EQ(core->traffic->recalculationModes, (std::vector<int>{2}));
}

TEST_F(RoutingSettingsTest, AFerryPriorityBelowOneSetsItsFactorAndAutomaticTrafficIsModeOne) {
    ferry = "3";
    traffic = "<TMC><AutoRecalculation>1</AutoRecalculation></TMC>";
    // The documents were already built in SetUp, so the base fixture is run down and up again to
    // read the new members. The base versions are called on purpose: this class's own SetUp would
    // create a second core, and the existing one has to be registered again by hand.
    ControllerTest::TearDown();
    ControllerTest::SetUp();
    SetRouteCalculationCore(core);
    controller->ApplyRoutingSettings();
    // Ferry choice 3 selects the priority row with 0.5. As this is below 1.0, it is written to
    // factor 16, which the test before leaves out of the map.
    EXPECT_FLOAT_EQ(core->routing->single.at(16), 0.5f);
    EXPECT_EQ(core->traffic->recalculationModes, (std::vector<int>{1}));
}

// Choices whose priority rows the settings lack (as the demo's settings ship none): the
// motorways, toll roads and ferries keep the engine's factors instead of being closed.
TEST_F(RoutingSettingsTest, ChoicesWithoutTheirPriorityRowsLeaveTheEnginesFactors) {
    const RoutingSettingsValues values = ReadRoutingSettings(
        *Store(), L"<Settings><Routing><Highway>9</Highway><Tollroad>9</Tollroad><Ferry>9</Ferry></Routing></Settings>", 0);
    EXPECT_FLOAT_EQ(values.highwayPriority, 1.0f);
    EXPECT_FLOAT_EQ(values.tollroadPriority, 1.0f);
    EXPECT_FLOAT_EQ(values.ferryPriority, 1.0f);
    // Applying works without a traffic manager. Priorities of 1.0 write no single factor, so the
    // map stays empty.
    ApplyRoutingSettings(values, core->routing.get(), nullptr);
    EXPECT_TRUE(core->routing->single.empty());
}

TEST_F(RoutingSettingsTest, MapsOfKindOneUseTheUsKeys) {
    // Set after SetUp and still effective, because the map kind is asked for when the settings are
    // applied.
    fake->mapKind = 1;
    controller->ApplyRoutingSettings();
    EXPECT_EQ(core->routing->profile.openRoadSpeeds[0], 21);
    EXPECT_EQ(core->routing->profile.citySpeeds[7], 38);
    // No "_US" factors: only the route type's record is set, and alone it is not applied.
    EXPECT_FLOAT_EQ(core->routing->factors.factors[0], 1.0f);
}

TEST_F(RoutingSettingsTest, APlanSettingsTextSuppliesTheChoices) {
    const RoutingSettingsValues values = ReadRoutingSettings(
        *Store(),
        L"<Settings><Routing><RoutingOption>3</RoutingOption><RouteType>9</RouteType><Highway>4</Highway>"
        L"<Tollroad>4</Tollroad><Ferry>5</Ferry><ConsiderTMC>1</ConsiderTMC></Routing></Settings>",
        0);
    EXPECT_EQ(values.routingOption, 3);
    EXPECT_EQ(values.routeType, 9);
    EXPECT_EQ(values.highway, 4);
    EXPECT_EQ(values.tollroad, 4);
    EXPECT_EQ(values.ferry, 5);
    EXPECT_TRUE(values.considerTMC);
    EXPECT_FLOAT_EQ(values.routeTypeValue, 0.1f);  // type 9 has no value
    // The text supplies only the choice, 5. The value 0.25 comes from the priority row with that
    // ID in the application document, so both sources are used in one call.
    EXPECT_FLOAT_EQ(values.ferryPriority, 0.25f);
    // A text that does not parse falls back to the user's settings.
    EXPECT_EQ(ReadRoutingSettings(*Store(), L"<Settings><Routing", 0).routingOption, 2);
}

TEST_F(RoutingSettingsTest, VehicleTypesOutsideThreeDigitsBecomeZero) {
    // Option 3 carries 123456, which is too long, and option 4 carries -5, which is negative. Both
    // ends of the range are covered.
    for (const wchar_t* option : {L"3", L"4"}) {
        const std::wstring text = std::wstring(L"<Settings><Routing><RoutingOption>") + option +
                                  L"</RoutingOption></Routing></Settings>";
        EXPECT_EQ(ReadRoutingSettings(*Store(), text, 0).vehicleType, 0) << option;
    }
}

}  // namespace
