/*
 * Feeds the map's small formatters with positions, plans, guidance flags, settings and sign posts,
 * and checks the records they fill. A formatter can leave a field untouched, fill it with a value
 * for "nothing to show" or return false, so several records are preset with odd values that tell
 * these outcomes apart. Inputs are set through the fixture's overrides before GetData is called.
 */
#include "app/formatters/map/MapStatusFormatters.h"

#include <gtest/gtest.h>

#include "app/formatters/map/CDirectionFieldFormatter.h"
#include "app/formatters/text/UnitSettings.h"
#include "engine/routing/targets/Target.h"
#include "tests/app/formatters/map/MapTestKit.h"
#include "tests/support/formatters/FakeStatusTmc.h"

namespace {

using routetest::MakePlan;

std::string MapStatusUtf8(const CGUIString& text) { return text.GetUtf8(); }

class MapStatusFormattersTest : public maptest::MapKitTest {
protected:
    void TearDown() override {
        // The unit override is global; without lifting it, the imperial units of the speed test
        // would carry over into later tests.
        OverrideUnitSettingsForTesting(std::nullopt);
        MapKitTest::TearDown();
    }
};

TEST_F(MapStatusFormattersTest, DirectionInStepsOf45Degrees) {
    // The values fit (heading + 23) / 45 in integer division, with 8 wrapping to 0: 21 gives 44 /
    // 45 = 0, 22 gives 45 / 45 = 1, and 337 gives 360 / 45 = 8, thus 0. Division truncates towards
    // zero, so -67 with -44 / 45 still gives 0.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {21, 0},  {22, 1},  {66, 1}, {67, 2},  {336, 7},
                                                 {337, 0}, {359, 0}, {-30, 0}, {-67, 0}};
    CDirectionFieldFormatter formatter;
    for (const auto& [heading, direction] : cases) {
        UsePosition(11.0f, 48.0f)->data.heading = heading;
        DirectionFieldData data;
        // Not a possible direction, so a formatter that leaves the field alone is noticed.
        data.direction = 99;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.direction, direction) << heading;
    }
    // The first headings outside the accepted range: by the same sum -68 gives -1 and 382 gives 9.
    // The preset 5 must stay, while GetData still returns true.
    for (const int32_t heading : {-68, 382}) {
        UsePosition(11.0f, 48.0f)->data.heading = heading;
        DirectionFieldData data;
        data.direction = 5;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.direction, 5) << heading;
    }
    UsePosition(11.0f, 48.0f, 1);
    DirectionFieldData noFix;
    EXPECT_TRUE(formatter.GetData(noFix));
    // Without a fix the direction is 8, one past the eight real directions 0 to 7.
    EXPECT_EQ(noFix.direction, 8);
    NoPosition();
    EXPECT_TRUE(formatter.GetData(noFix));
    EXPECT_EQ(noFix.direction, 8);
}

TEST_F(MapStatusFormattersTest, OptionsMenuByPlanGuidanceAndPosition) {
    CMapOptionsFormatter formatter;
    MapOptionsData none;
    EXPECT_TRUE(formatter.GetData(none));
    EXPECT_FALSE(none.canStartRoute);
    EXPECT_FALSE(none.routeActive);
    // Without a plan the route options are off and the last target counts as reached.
    EXPECT_TRUE(none.routeOptionsOff);
    EXPECT_TRUE(none.atLastTarget);
    EXPECT_FALSE(none.hasPosition);
    EXPECT_EQ(none.notBlocked, 1);

    auto plan = MakePlan({L"A", L"B"});
    plan->totalLength = 5000;
    UsePlan(plan);
    MapOptionsData idle;
    EXPECT_TRUE(formatter.GetData(idle));
    EXPECT_TRUE(idle.canStartRoute);

    SetGuidance(true, true);
    UsePosition(11.0f, 48.0f);
    // The plan has two targets, so index 1 is the last one and index 0 is not.
    for (const auto& [current, atLast] : {std::pair{1, true}, std::pair{0, false}}) {
        plan->current = current;
        MapOptionsData data;
        EXPECT_TRUE(formatter.GetData(data));
        EXPECT_EQ(data.atLastTarget, atLast) << current;
        EXPECT_FALSE(data.routeOptionsOff);
        EXPECT_FALSE(data.canStartRoute);
        EXPECT_TRUE(data.routeActive);
        EXPECT_TRUE(data.hasPosition);
        // The second argument of SetGuidance above marked the route as blocked, and this field is
        // its inverse.
        EXPECT_EQ(data.notBlocked, 0);
    }
    quor::RefCntPtr<testsupport::FakeStatusTmc> tmc(new testsupport::FakeStatusTmc());
    tmc->status.count = 3;
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    MapOptionsData traffic;
    EXPECT_TRUE(formatter.GetData(traffic));
    EXPECT_TRUE(traffic.hasTrafficMessages);
}

TEST_F(MapStatusFormattersTest, HeaderColoursParseStrictly) {
    struct Case {
        std::string colours;
        uint32_t foreground;
        uint32_t background;
    };
    // Both colours are taken or neither: a missing background, the non-hex "GG" or a "0x" prefix
    // also discards the other, valid half, and the header falls back to white on black.
    const Case cases[] = {
        {"<FG>FFFF00</FG><BG>000080</BG>", 0xFFFF00, 0x000080},
        {"<FG>FFFF00</FG>", 0xFFFFFF, 0x000000},
        {"<FG>FFFF00</FG><BG>GG</BG>", 0xFFFFFF, 0x000000},
        {"<FG>0xFF</FG><BG>10</BG>", 0xFFFFFF, 0x000000},
    };
    for (const Case& c : cases) {
        // The country and the road style in the settings have to match those of the sign below for
        // its colours to be found.
        LoadUserSettings("", "",
                         "<SignPostInfo><Country ID=\"17\"><MainRoad>" + c.colours +
                             "</MainRoad></Country></SignPostInfo>");
        SignPostInfo info;
        info.signLink = 4;
        info.style = SignPostInfo::kMainRoadStyle;
        info.country = 17;
        info.firstText = L"Exit";
        info.secondText = L"A9";
        info.extraTexts = {L"Nord", L"Sud"};
        mapControl->SetSignPostInfo(info);
        HeaderData data;
        EXPECT_TRUE(CHeaderFormatter().GetData(data));
        EXPECT_EQ(data.foreground, c.foreground) << c.colours;
        EXPECT_EQ(data.background, c.background) << c.colours;
        EXPECT_FALSE(data.hidden);
        EXPECT_EQ(MapStatusUtf8(data.text), "A9");
        // The first text and the first extra text are joined by a space; the second extra text
        // "Sud" does not appear.
        EXPECT_EQ(MapStatusUtf8(data.secondText), "Exit Nord");
    }
    // Empty text, nine digits (32 bits hold eight hex digits) and a leading space are refused, and
    // the output keeps its 7.
    for (const std::wstring& text : {std::wstring(L""), std::wstring(L"123456789"), std::wstring(L" 1")}) {
        uint32_t value = 7;
        EXPECT_FALSE(ParseColourText(text, value));
        EXPECT_EQ(value, 7u);
    }
}

TEST_F(MapStatusFormattersTest, HeaderWithoutSignOrWithSignsOff) {
    SignPostInfo info;
    mapControl->SetSignPostInfo(info);
    HeaderData hidden;
    hidden.foreground = 5;
    EXPECT_TRUE(CHeaderFormatter().GetData(hidden));
    // Without a sign link the header is only marked hidden; its colours keep what the caller had
    // put in.
    EXPECT_TRUE(hidden.hidden);
    EXPECT_EQ(hidden.foreground, 5u);

    LoadUserSettings("<TrafficSigns>0</TrafficSigns>");
    info.signLink = 4;
    mapControl->SetSignPostInfo(info);
    HeaderData untouched;
    // With signs switched off the record is not written at all: this sign would otherwise clear
    // the hidden flag, so presetting it to true shows the difference.
    untouched.hidden = true;
    untouched.foreground = 5;
    EXPECT_TRUE(CHeaderFormatter().GetData(untouched));
    EXPECT_TRUE(untouched.hidden);
    EXPECT_EQ(untouched.foreground, 5u);
}

TEST_F(MapStatusFormattersTest, SpeedInTheUnitSystemAndHiddenDuringGuidance) {
    UsePosition(11.0f, 48.0f)->data.speed = 100;
    CMapSpeedFormatter formatter;
    MapSpeedData metric;
    EXPECT_TRUE(formatter.GetData(metric));
    EXPECT_FALSE(metric.hidden);
    EXPECT_EQ(MapStatusUtf8(metric.value), "100");
    EXPECT_EQ(MapStatusUtf8(metric.unit), "km/h");

    OverrideUnitSettingsForTesting(UnitSettings{true, 0});
    MapSpeedData imperial;
    EXPECT_TRUE(formatter.GetData(imperial));
    // 100 km/h are about 62.1 mph, shown without decimals.
    EXPECT_EQ(MapStatusUtf8(imperial.value), "62");
    EXPECT_EQ(MapStatusUtf8(imperial.unit), "mph");

    // The fix and its speed are still there, so guidance alone hides the field.
    SetGuidance(true);
    MapSpeedData guided;
    EXPECT_TRUE(formatter.GetData(guided));
    EXPECT_TRUE(guided.hidden);
    // Guidance is off again, so that the missing fix is the only reason left for hiding.
    SetGuidance(false);
    UsePosition(11.0f, 48.0f, 1);
    MapSpeedData noFix;
    EXPECT_TRUE(formatter.GetData(noFix));
    EXPECT_TRUE(noFix.hidden);
}

TEST_F(MapStatusFormattersTest, HintsZoomAndStartupSetting) {
    FlagData gps;
    NoPosition();
    EXPECT_TRUE(CCheckGPSSignalFormatter().GetData(gps));
    EXPECT_TRUE(gps.flag);
    UsePosition(1.0f, 2.0f);
    EXPECT_TRUE(CCheckGPSSignalFormatter().GetData(gps));
    EXPECT_FALSE(gps.flag);

    FlagData calculation;
    mapControl->OnRouteCalculationStarted();
    EXPECT_TRUE(CCheckCalculationFormatter().GetData(calculation));
    EXPECT_TRUE(calculation.flag);

    ZoomLevelData zoom;
    // Preset so that the check shows the index was written from the map control.
    zoom.index = 9;
    EXPECT_TRUE(CZoomLevelFormatter().GetData(zoom));
    EXPECT_EQ(zoom.index, mapControl->GetResolutionStepIndex());

    FlagData unused;
    // Here the return value itself is the answer; the flag in the record is not looked at.
    EXPECT_FALSE(CStartupSettingCompleteFormatter().GetData(unused));
    LoadUserSettings("", "<StartupSettingComplete>1</StartupSettingComplete>");
    EXPECT_TRUE(CStartupSettingCompleteFormatter().GetData(unused));

    MessageKeyData key;
    EXPECT_FALSE(CTMCNextManualCollisionFormatter().GetData(key));
}

TEST_F(MapStatusFormattersTest, PickedTargetShowsItsCoordinatesWithoutAName) {
    OnMapTargetData none;
    EXPECT_TRUE(COnMapSelectedTargetFormatter().GetData(none));
    EXPECT_TRUE(none.none);

    engine.mapTarget = Target::Create({});
    const GeoPoint position{11.5f, 48.125f};
    // The target gets a position but no name. Both coordinates are exact in binary, so the six
    // decimals show no rounding noise; longitude comes first.
    ASSERT_TRUE(engine.mapTarget->SetKind(ITarget::kCurrentPosition, &position));
    OnMapTargetData picked;
    EXPECT_TRUE(COnMapSelectedTargetFormatter().GetData(picked));
    EXPECT_FALSE(picked.none);
    EXPECT_EQ(MapStatusUtf8(picked.coordinates), "11.500000 / 48.125000");
    EXPECT_EQ(MapStatusUtf8(picked.name), "");
}

}  // namespace
