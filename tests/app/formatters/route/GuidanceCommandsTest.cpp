#include "app/formatters/route/GuidanceCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/route/RoutePlanFormatters.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CalculationLock.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

using routetest::MakePlan;
using Calls = std::vector<std::string>;

class GuidanceTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        upper::showRoutePlanCmd.Fill([this] { return probe.Make("ShowPlan"); });
    }
    void TearDown() override {
        controller->JoinRouteCalculationWorkersForTesting();
        upper::showRoutePlanCmd.Clear();
        OverrideUnitSettingsForTesting(std::nullopt);
        RouteKitTest::TearDown();
    }
    Calls& routing() { return engine.routingImpl->calls; }
};

TEST_F(GuidanceTest, CalculatingAOnePointPlanTellsAndCalculatesNothing) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    auto* command = new CCalculateRoutePlanCmd(true);
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(552));
    EXPECT_EQ(boxes[0].button, T(357));
    EXPECT_TRUE(plan->calls.empty());
    EXPECT_EQ(probe.Runs("ShowPlan"), 0);
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(GuidanceTest, RestartResetsRoutesAndReachedMarksBeforeTheCalculation) {
    for (bool restart : {true, false}) {
        auto plan = MakePlan({L"A", L"B"});
        plan->lengthAfterCurrent = 1;  // calculated already: the controller shows the plan
        UsePlan(plan);
        Run(new CCalculateRoutePlanCmd(restart));
        EXPECT_EQ(plan->calls, restart ? (Calls{"ResetRoutes", "ResetReached"}) : Calls{});
    }
    EXPECT_EQ(probe.Runs("ShowPlan"), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GuidanceTest, SkipRemovesTheNextStopAndRecalculatesButNotAtTheFinalTarget) {
    auto plan = MakePlan({L"A", L"B", L"C"});
    plan->current = 2;
    UsePlan(plan);
    Run(new CSkipNextRoutePointCmd());
    EXPECT_TRUE(plan->calls.empty());
    EXPECT_TRUE(routing().empty());
    plan->current = 1;
    Run(new CSkipNextRoutePointCmd());
    EXPECT_EQ(plan->calls, (Calls{"RemoveAt(1,0)", "SetReachedCount(1)"}));
    EXPECT_EQ(routing(), (Calls{"CancelRoute(0)"}));
    EXPECT_EQ(routetest::Names(*plan), (std::vector<std::wstring>{L"A", L"C"}));
}

TEST_F(GuidanceTest, RepeatBlockAndUnblock) {
    Run(new CRepeatAdviceCmd());
    EXPECT_EQ(routing(), (Calls{"RequestAdvices(0)"}));
    routing().clear();
    Run(new CUnblockRouteCmd());
    EXPECT_EQ(routing(), (Calls{"BlockRouteAhead(0,none,1,1)"}));
    {
        // Held, the detour's worker waits for it: its calculation is still running when
        // asked, however fast the worker would have been.
        const RecursiveLockGuard calculation(CalculationLock());
        Run(new CBlockRouteCmd(500));
        EXPECT_EQ(controller->GetDetourParameter(), 500);
        EXPECT_TRUE(mapControl->IsRouteCalculationRunning());
    }
    controller->JoinRouteCalculationWorkersForTesting();
    EXPECT_FALSE(mapControl->IsRouteCalculationRunning());
    engine.routingImpl->active = true;
    routing().clear();
    Run(new CUnblockRouteCmd());
    EXPECT_EQ(controller->GetDetourParameter(), 0);
    EXPECT_TRUE(routing().empty());
}

class RoutePlanFormattersTest : public routetest::RouteKitTest {
protected:
    void TearDown() override {
        OverrideUnitSettingsForTesting(std::nullopt);
        RouteKitTest::TearDown();
    }
    CRoutePlanInfoFormatter formatter;
    CSimulationDistanceFormatter simulation;
};

TEST_F(RoutePlanFormattersTest, PlanInfoCaptionStateAndTheTargetOnTheMap) {
    RoutePlanInfoRecord info;
    UsePlan(MakePlan({}));
    EXPECT_FALSE(formatter.GetData(info));
    EXPECT_EQ(info.listCaption, 765);
    EXPECT_EQ(info.guidanceState, 1);
    UsePlan(MakePlan({L"A"}));
    engine.routingImpl->active = true;
    engine.mapTarget = routetest::MakeTarget(L"On the map");
    info.lines[2] = CGUIString("old");
    EXPECT_TRUE(formatter.GetData(info));
    EXPECT_EQ(info.listCaption, 768);
    EXPECT_EQ(info.guidanceState, 0);
    EXPECT_EQ(std::string(info.lines[0].GetUtf8()), "On the map");
    EXPECT_EQ(std::string(info.lines[1].GetUtf8()), "");
    EXPECT_EQ(std::string(info.lines[2].GetUtf8()), "");
}

TEST_F(RoutePlanFormattersTest, SimulationDistanceTexts) {
    struct Case {
        int points;
        int length;
        bool imperial;
        std::string text;
    };
    const Case cases[] = {
        {1, 500000, false, "T553"},
        {3, 100001, false, "T594 100km T595"},
        {3, 100001, true, "T594 62mi T595"},
        {3, 100000, false, "unchanged"},
    };
    for (const Case& c : cases) {
        auto plan = MakePlan(std::vector<std::wstring>(static_cast<size_t>(c.points), L"P"));
        plan->totalLength = c.length;
        UsePlan(plan);
        OverrideUnitSettingsForTesting(UnitSettings{c.imperial, 0});
        SimulationDistanceRecord record;
        record.text = CGUIString("unchanged");
        EXPECT_TRUE(simulation.GetData(record));
        EXPECT_EQ(record.text.GetUtf8(), c.text);
    }
    controller->SetRouteManager(nullptr);
    SimulationDistanceRecord record;
    EXPECT_FALSE(simulation.GetData(record));
}

}  // namespace
