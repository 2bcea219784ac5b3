/*
 * Checks what the route overview formatters write into their data structs for a given plan, route
 * progress, settings and guidance state. Progress normally comes from the fixture's mapEngine,
 * which UseRoute and the tests fill by hand; one test removes that override to read the program's
 * own engine through the controller. Several structs are filled with an old text beforehand, to
 * tell a field that is left alone from one that is cleared. Units and clock format are shared by
 * the whole process, so TearDown puts them back.
 */
#include "app/formatters/map/RouteOverviewFormatters.h"

#include <gtest/gtest.h>

#include "app/formatters/status/TimeTexts.h"
#include "app/formatters/text/UnitSettings.h"
#include "engine/routing/result/RouteResult.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/NavClock.h"
#include "tests/app/formatters/map/MapTestKit.h"
#include "tests/support/StubAdvice.h"

namespace {

using routetest::MakePlan;

std::string RouteOverviewUtf8(const CGUIString& text) { return text.GetUtf8(); }

class RouteOverviewFormattersTest : public maptest::MapKitTest {
protected:
    void TearDown() override {
        // The unit override and the 24-hour flag are set through free and static functions and
        // outlast the test object. Without these resets, the units of the last distance case or
        // the 12-hour clock would reach the tests that follow.
        OverrideUnitSettingsForTesting(std::nullopt);
        CNavTime::set24Hours(true);
        MapKitTest::TearDown();
    }
    // Sets distance and time only; the other progress fields keep what the test gave them.
    void UseRoute(int32_t distance, int32_t seconds) {
        mapEngine.hasRoute = true;
        mapEngine.progress.remainingDistance = distance;
        mapEngine.progress.remainingTime = seconds;
    }
};

TEST_F(RouteOverviewFormattersTest, OverviewStopsLengthAndHiddenWhileCalculating) {
    auto plan = MakePlan({L"A", L"B", L"C"});
    plan->totalLength = 1500;
    UsePlan(plan);
    CalculateRouteModeData data;
    EXPECT_TRUE(CCalculateRouteModeFormatter().GetData(data));
    // The count is one less than the entries of the plan: A, B and C give 2.
    EXPECT_EQ(RouteOverviewUtf8(data.stopsText), "T964 2");
    EXPECT_FALSE(data.hideLength);
    EXPECT_EQ(RouteOverviewUtf8(data.lengthValue), "1.5");
    EXPECT_EQ(RouteOverviewUtf8(data.lengthUnit), "km");
    EXPECT_FALSE(data.noRoute);

    mapControl->OnRouteCalculationStarted();
    CalculateRouteModeData calculating;
    // While a route is being calculated the length is hidden and its text is not written, so the
    // old value must survive. The stops text is filled all the same.
    calculating.lengthValue = CGUIString("old");
    EXPECT_TRUE(CCalculateRouteModeFormatter().GetData(calculating));
    EXPECT_TRUE(calculating.calculating && calculating.calculatingToo && calculating.startDisabled);
    EXPECT_TRUE(calculating.hideLength && calculating.hideLength2 && calculating.hideDuration && calculating.hideArrival);
    EXPECT_EQ(RouteOverviewUtf8(calculating.lengthValue), "old");
    EXPECT_EQ(RouteOverviewUtf8(calculating.stopsText), "T964 2");

    // An empty plan shows no stops rather than a wrapped count.
    UsePlan(MakePlan({}));
    CalculateRouteModeData empty;
    EXPECT_TRUE(CCalculateRouteModeFormatter().GetData(empty));
    EXPECT_EQ(RouteOverviewUtf8(empty.stopsText), "T964 0");
    EXPECT_TRUE(empty.noRoute);
}

TEST_F(RouteOverviewFormattersTest, DurationsByTheirRange) {
    // The units shown depend on the size: 5400 s is 1 h 30 min, 39600 s is exactly 11 h and drops
    // the minutes, 93600 s is 26 h and becomes 1d02h, and 864000 s is 10 days with no hours. Zero
    // still gives a full text.
    const std::pair<uint32_t, std::string> cases[] = {
        {5400, "1h30'"}, {39600, "11h"}, {93600, "1d02h"}, {864000, "10d"}, {0, "0h00'"}};
    for (const auto& [seconds, text] : cases) {
        const std::wstring made = DurationText(seconds);
        // Copying character by character loses nothing here, as the expected texts are plain
        // ASCII.
        EXPECT_EQ(std::string(made.begin(), made.end()), text) << seconds;
    }
}

TEST_F(RouteOverviewFormattersTest, ArrivalAfterTheGpsSetTheClockIsInGmt) {
    LoadUserSettings("", "<TimeFormat>1</TimeFormat>");
    auto plan = MakePlan({L"A", L"B"});
    plan->totalLength = 20000;
    UsePlan(plan);
    controller->SetTimeSetFromGps(true);
    // The clock is read before and after the formatter runs, and either minute is accepted, so the
    // test does not fail when the minute turns in between.
    CNavTime before;
    ASSERT_TRUE(GetGMTNavTime(before));
    CalculateRouteModeData data;
    EXPECT_TRUE(CCalculateRouteModeFormatter().GetData(data));
    CNavTime after;
    ASSERT_TRUE(GetGMTNavTime(after));
    // A zero span is added because the test gives the plan a length but no travel time; the
    // arrival is then the current GMT time.
    const std::wstring early = FormatNavTime(before + CNavTimeSpan(0u), L"%H:%M");
    const std::wstring late = FormatNavTime(after + CNavTimeSpan(0u), L"%H:%M");
    const std::wstring arrival = GUIStringToWString(data.arrivalTime);
    EXPECT_TRUE(arrival == early || arrival == late);
    // In 24-hour format the marker is a single space and not an empty text.
    EXPECT_EQ(RouteOverviewUtf8(data.amPm), " ");

    // The 12-hour clock gives the upper-case marker.
    LoadUserSettings("", "<TimeFormat>0</TimeFormat>");
    CalculateRouteModeData twelve;
    EXPECT_TRUE(CCalculateRouteModeFormatter().GetData(twelve));
    // Both markers are accepted, since the test can run at any time of day.
    EXPECT_TRUE(RouteOverviewUtf8(twelve.amPm) == "AM" || RouteOverviewUtf8(twelve.amPm) == "PM");
}

TEST_F(RouteOverviewFormattersTest, TripIndicatorHidesWithoutRouteOrWhenSwitchedOff) {
    TripIndicatorData none;
    EXPECT_TRUE(CTripIndicatorFormatter().GetData(none));
    EXPECT_TRUE(none.first.hidden && none.second.hidden);

    UsePlan(MakePlan({L"A"}));
    UseRoute(1500, 600);
    TripIndicatorData shown;
    EXPECT_TRUE(CTripIndicatorFormatter().GetData(shown));
    EXPECT_FALSE(shown.second.hidden);
    // The 1500 m set above appear as 1.5 and km in the second field.
    EXPECT_TRUE(shown.second.beforeC);
    EXPECT_FALSE(shown.second.beforeD);
    EXPECT_EQ(RouteOverviewUtf8(shown.second.textA), "1.5");
    EXPECT_EQ(RouteOverviewUtf8(shown.second.textB), "km");
    EXPECT_FALSE(RouteOverviewUtf8(shown.second.textD).empty());

    LoadUserSettings("<Distance>0</Distance>");
    TripIndicatorData off;
    EXPECT_TRUE(CTripIndicatorFormatter().GetData(off));
    // The route is still set at this point, so the setting alone hides both fields.
    EXPECT_TRUE(off.first.hidden && off.second.hidden);
}

// The program's own engine: during guidance the trip indicator shows what the last advice
// says is left of the route, not the route's whole length.
TEST_F(RouteOverviewFormattersTest, TripIndicatorDuringGuidanceShowsWhatIsLeftOfTheRoute) {
    // Removes the fixture's engine, so that CurrentMapScreenEngine falls back to the program's
    // own, which takes its figures from the controller's route and advice.
    OverrideMapScreenEngineForTesting(std::nullopt);
    UsePlan(MakePlan({L"A"}));
    auto route = std::make_shared<RouteResult>(RouteResult::kRouteAvailable);
    route->length = 12000;
    route->duration = 900;
    controller->SetCurrentRoute(route);
    // Asks a new formatter with new data on each call, so nothing carries over between the steps.
    // EXPECT is needed here because a failing ASSERT returns without a value, which does not
    // compile in a lambda that returns a string.
    const auto shownDistance = [] {
        TripIndicatorData data;
        EXPECT_TRUE(CTripIndicatorFormatter().GetData(data));
        EXPECT_FALSE(data.second.hidden);
        return RouteOverviewUtf8(data.second.textA) + " " + RouteOverviewUtf8(data.second.textB);
    };
    // Before the first advice the whole route is left.
    EXPECT_EQ(shownDistance(), "12 km");

    // The three numbers come back as the schematic distance 350, the remaining distance 4200 and
    // the remaining time 300, so 4.2 km replaces the 12 km of the whole route.
    controller->SetCurrentAdvice(std::make_shared<testsupport::StubAdvice>(350, 4200, 300));
    EXPECT_EQ(shownDistance(), "4.2 km");
    RouteProgress progress;
    ASSERT_TRUE(CurrentMapScreenEngine().GetRouteProgress(progress));
    EXPECT_EQ(progress.remainingTime, 300);
    EXPECT_EQ(progress.schematicDistance, 350);

    // An advice that cannot measure the rest leaves the route's own figures.
    controller->SetCurrentAdvice(std::make_shared<testsupport::StubAdvice>(350, -1, 0));
    EXPECT_EQ(shownDistance(), "12 km");
    // Puts back the override removed at the start, so that teardown finds the engine that the
    // fixture installed.
    OverrideMapScreenEngineForTesting(&mapEngine);
}

TEST_F(RouteOverviewFormattersTest, DistanceTextByUnitSystemAndLanguage) {
    struct Case {
        UnitSettings units;
        int32_t metres;
        std::string value;
        std::string unit;
    };
    // Values are cut, not rounded: 999 m gives 900, 800 m is 0.497 miles and gives 0.4, and 1609 m
    // is about 1760 yards and gives 1700. The second setting also affects the unit: with 21 a
    // distance of 800 m is already in miles, while with 0 the longer 1609 m is still in yards.
    const Case cases[] = {
        {{false, 0}, 999, "900", "m"},      {{false, 0}, 10000, "10", "km"},   {{false, 0}, 1500, "1.5", "km"},
        {{false, 0}, 150, "150", "m"},      {{true, 21}, 800, "0.4", "mi"},    {{true, 0}, 1609, "1700", "yd"},
        {{true, 0}, 5000, "3.1", "mi"},
    };
    for (const Case& c : cases) {
        OverrideUnitSettingsForTesting(c.units);
        const DistanceText text(c.metres);
        EXPECT_EQ(std::string(text.valueText.begin(), text.valueText.end()), c.value) << c.metres;
        EXPECT_EQ(std::string(text.unitText.begin(), text.unitText.end()), c.unit) << c.metres;
    }
}

TEST_F(RouteOverviewFormattersTest, SchematicByRouteStateAdviceAndPictures) {
    CSchematicFormatter formatter;
    SchematicData noRoute;
    EXPECT_TRUE(formatter.GetData(noRoute));
    EXPECT_TRUE(noRoute.noPicture && noRoute.noSecondPicture);

    UseRoute(1200, 60);
    mapEngine.progress.schematicDistance = 150;
    SchematicData inactive;
    // A route without guidance is the one state here in which GetData returns false, yet it still
    // marks the picture as absent.
    EXPECT_FALSE(formatter.GetData(inactive));
    EXPECT_TRUE(inactive.noPicture);

    SetGuidance(true);
    mapEngine.progress.adviceKinds = {RouteProgress::kFinalAdvice};
    SchematicData final;
    EXPECT_TRUE(formatter.GetData(final));
    EXPECT_EQ(final.state, 1u);
    EXPECT_FALSE(final.noPicture);
    EXPECT_TRUE(final.noSecondPicture);
    EXPECT_EQ(RouteOverviewUtf8(final.distanceValue), "150");

    mapEngine.progress.adviceKinds = {3};
    // The fraction is this value divided by 100, so 50 gives 0.5.
    mapEngine.progress.hundredths = 50;
    mapEngine.mainPicture = true;
    SchematicData pictured;
    // With a main picture and a fraction the distance text is emptied, which the old value makes
    // visible.
    pictured.distanceValue = CGUIString("old");
    EXPECT_TRUE(formatter.GetData(pictured));
    EXPECT_EQ(pictured.state, 2u);
    EXPECT_FALSE(pictured.noPicture);
    EXPECT_TRUE(pictured.noSecondPicture);
    EXPECT_FALSE(pictured.noFraction);
    EXPECT_FLOAT_EQ(pictured.fraction, 0.5f);
    EXPECT_EQ(RouteOverviewUtf8(pictured.distanceValue), "");

    mapEngine.mainPicture = false;
    SchematicData bare;
    EXPECT_TRUE(formatter.GetData(bare));
    EXPECT_TRUE(bare.noPicture);
    // The progress still holds 50 hundredths, but without a main picture the fraction is hidden
    // too.
    EXPECT_TRUE(bare.noFraction);

    // The ended route takes precedence: guidance is still on and the advice kind is still 3, but
    // the state becomes 0 and a picture shows although mainPicture is false.
    mapControl->SetRouteEnded(true);
    SchematicData ended;
    EXPECT_TRUE(formatter.GetData(ended));
    EXPECT_EQ(ended.state, 0u);
    EXPECT_FALSE(ended.noPicture);
    EXPECT_TRUE(ended.noSecondPicture);
}

}  // namespace
