#include "app/formatters/route/CalculationCommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/formatters/FormatterRegistration.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

using routetest::MakePlan;
using routetest::MakeTarget;
using routetest::Names;
using Strings = std::vector<std::wstring>;

class TestDrawer final : public IRouteCalculationDrawer {
public:
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
};

class CalculationCommandsTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        auto owned = std::make_unique<TestDrawer>();
        drawer = owned.get();
        mapControl->SetRouteCalculationDrawer(std::move(owned));
    }
    TestDrawer* drawer = nullptr;
};

TEST_F(CalculationCommandsTest, ReplaceByTheLastTargetAtAnIndexOrAppendAtTheCount) {
    ASSERT_TRUE(controller->SetLastTarget(MakeTarget(L"Last")));
    struct Case {
        int32_t index;
        Strings after;
    };
    const Case cases[] = {
        {0, {L"Last", L"B"}}, {1, {L"A", L"Last"}}, {2, {L"A", L"B", L"Last"}}, {3, {L"A", L"B"}}, {-1, {L"A", L"B"}}};
    for (const Case& c : cases) {
        auto plan = MakePlan({L"A", L"B"});
        UsePlan(plan);
        auto* command = new CReplaceRouteTargetCmd(c.index);
        Run(command);
        EXPECT_EQ(Names(*plan), c.after) << c.index;
        EXPECT_FALSE(IsHeld(command)) << c.index;
    }
}

TEST_F(CalculationCommandsTest, ReplaceWithoutALastTargetChangesNothing) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    auto* command = new CReplaceRouteTargetCmd(0);
    Run(command);
    EXPECT_TRUE(plan->calls.empty());
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(CalculationCommandsTest, CancelRequestsTheCancelAndQueuesTheFollowUpByItsFlags) {
    struct Case {
        int32_t flags;
        bool calculating;
        int runs;
    };
    const Case cases[] = {{2, true, 0}, {2, false, 1}, {0, true, 1}};
    for (const Case& c : cases) {
        if (c.calculating) {
            mapControl->OnRouteCalculationStarted();
        } else {
            mapControl->OnRouteCalculationFinished();
        }
        const std::string name = "FollowUp" + std::to_string(c.flags) + std::to_string(c.calculating);
        auto* command = new CCancelCalculationCmd(FollowUp(name), c.flags);
        Run(command);
        EXPECT_TRUE(drawer->IsCancelRequested());
        EXPECT_EQ(probe.Runs(name), c.runs) << name;
        EXPECT_FALSE(IsHeld(command));
    }
}

TEST_F(CalculationCommandsTest, ResumeRedrawsTheMap) {
    auto* command = new CResumeMapDrawingCmd();
    Run(command);
    EXPECT_EQ(engine.redraws, 1);
    EXPECT_FALSE(IsHeld(command));
}

}  // namespace

namespace {

TEST_F(CalculationCommandsTest, RegistrationFillsTheShellsRouteSlotsAndTakesThemBack) {
    RegisterFormatters();
    CGUICommand* made[] = {upper::routePlanCalculationCmd.Create(1), upper::deleteRoutePlanCmd.Create(0, nullptr),
                           upper::replaceRouteTargetCmd.Create(0), upper::selectStoredTargetCmd.Create(),
                           upper::selectLastTargetPlaceCmd.Create()};
    EXPECT_NE(dynamic_cast<CCalculateRoutePlanCmd*>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<CDeleteRoutePlanCmd*>(made[1]), nullptr);
    EXPECT_NE(dynamic_cast<CReplaceRouteTargetCmd*>(made[2]), nullptr);
    EXPECT_NE(dynamic_cast<CSelectStoredTargetCmd*>(made[3]), nullptr);
    EXPECT_NE(dynamic_cast<CSelectLastTargetPlaceCmd*>(made[4]), nullptr);
    for (CGUICommand* command : made) Handler().RemoveCommand(command);
    UnregisterFormatters();
    EXPECT_FALSE(upper::routePlanCalculationCmd.IsFilled());
    EXPECT_FALSE(upper::routePlanningListUpdateCmd.IsFilled());
}

}  // namespace
