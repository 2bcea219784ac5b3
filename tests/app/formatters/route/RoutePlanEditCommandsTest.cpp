#include "app/formatters/route/RoutePlanEditCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/status/GpsPositionSource.h"
#include "tests/app/formatters/route/RouteTestKit.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"

namespace {

using routetest::MakePlan;
using routetest::Names;
using routetest::PositionOf;
using Strings = std::vector<std::wstring>;

class RoutePlanEditTest : public routetest::RouteKitTest {};

TEST_F(RoutePlanEditTest, DeletingAnEmptyPlanInMode0HappensAtOnce) {
    auto plan = MakePlan({});
    UsePlan(plan);
    auto* followUp = FollowUp();
    auto* command = new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kAsk, followUp);
    Run(command);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(plan->calls, (std::vector<std::string>{"Clear"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_FALSE(IsHeld(command));
}

TEST_F(RoutePlanEditTest, DeletingAPlanWithTargetsAsksAndTheConfirmationStopsNavigationThenDeletes) {
    auto plan = MakePlan({L"A", L"B"});
    UsePlan(plan);
    auto* command = new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kAsk, FollowUp());
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(345));
    EXPECT_EQ(boxes[0].button, T(127));
    EXPECT_EQ(boxes[0].command, nullptr);
    EXPECT_EQ(boxes[0].secondButton, T(126));
    EXPECT_EQ(boxes[0].mode, 2);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(plan->GetCount(), 2);
    Run(boxes[0].secondCommand);  // CStopNavigationCmd, then the deletion in mode 1
    EXPECT_EQ(plan->GetCount(), 0);
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
}

TEST_F(RoutePlanEditTest, PlanStaysAndNoFollowUpRunsDuringACalculationOrAfterTheRouteEnded) {
    for (bool calculating : {true, false}) {
        auto plan = MakePlan({L"A"});
        UsePlan(plan);
        if (calculating) {
            mapControl->OnRouteCalculationStarted();
        } else {
            mapControl->OnRouteCalculationFinished();
            mapControl->SetRouteEnded(true);
        }
        auto* followUp = FollowUp(calculating ? "during" : "ended");
        Run(new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kDeleteNow, followUp));
        EXPECT_EQ(plan->GetCount(), 1);
        EXPECT_EQ(probe.Runs(calculating ? "during" : "ended"), 0);
    }
}

TEST_F(RoutePlanEditTest, InsertingHomeWithoutAHomeAsksAndInsertsNothing) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    auto* followUp = FollowUp();
    auto* command = new CInsertPositionOrHomeCmd(CInsertPositionOrHomeCmd::kHome, -1, followUp);
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(570) + L"\n" + T(309));
    EXPECT_EQ(boxes[0].button, T(29));
    EXPECT_EQ(boxes[0].command, followUp);
    EXPECT_EQ(boxes[0].secondButton, T(113));
    EXPECT_EQ(made, (std::vector<std::string>{"Switch(-1,7,1127,1)"}));
    EXPECT_EQ(Names(*plan), (Strings{L"A"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    EXPECT_FALSE(IsHeld(command));
    Run(boxes[0].command);
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
}

TEST_F(RoutePlanEditTest, InsertPositionsAndKinds) {
    struct Case {
        int32_t mode;
        int32_t position;
        int current;
        std::string insert;  // the index the plan is asked for
        int kind;
    };
    const Case cases[] = {
        {CInsertPositionOrHomeCmd::kCurrentPosition, -1, 1, "Insert(-1)", 2},
        {CInsertPositionOrHomeCmd::kHome, -2, 1, "Insert(2)", 1},
        {CInsertPositionOrHomeCmd::kHome, -3, 1, "Insert(1)", 1},
        {CInsertPositionOrHomeCmd::kCurrentPosition, 0, 1, "Insert(0)", 2},
    };
    ASSERT_TRUE(controller->SetHomeTarget(routetest::MakeTarget(L"Home")));
    SetLastGpsPosition(8.5f, 47.25f);
    for (const Case& c : cases) {
        auto plan = MakePlan({L"A", L"B", L"C"});
        plan->current = c.current;
        UsePlan(plan);
        Run(new CInsertPositionOrHomeCmd(c.mode, c.position, FollowUp()));
        ASSERT_EQ(plan->calls, (std::vector<std::string>{c.insert})) << c.insert;
        ASSERT_EQ(plan->GetCount(), 4);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(probe.Runs("FollowUp"), 4);
}

TEST_F(RoutePlanEditTest, CurrentPositionTargetTakesTheLastGpsPosition) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    SetLastGpsPosition(8.5f, 47.25f);
    Run(new CInsertPositionOrHomeCmd(CInsertPositionOrHomeCmd::kCurrentPosition, -1, nullptr));
    ASSERT_EQ(plan->GetCount(), 2);
    EXPECT_EQ(plan->targets[1]->GetKind(), 2);
    EXPECT_EQ(PositionOf(plan->targets[1]), (GeoPoint{8.5f, 47.25f}));
}

class ReplaceWithPositionTest : public routetest::RouteKitTest {};

TEST_F(ReplaceWithPositionTest, NoFixAndNoLastPositionOnlyInforms) {
    auto plan = MakePlan({L"A", L"B"});
    UsePlan(plan);
    auto* command = new CReplaceWithPositionOrHomeCmd(0, CReplaceWithPositionOrHomeCmd::kCurrentPosition, 0,
                                                      FollowUp(), 0);
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(343));
    EXPECT_EQ(boxes[0].button, T(113));
    EXPECT_TRUE(boxes[0].secondButton.empty());
    EXPECT_EQ(boxes[0].mode, 1);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(Names(*plan), (Strings{L"A", L"B"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
}

TEST_F(ReplaceWithPositionTest, WithALastPositionAsksAndTheConfirmationReplacesAndRunsTheFollowUpOnce) {
    auto plan = MakePlan({L"A", L"B"});
    UsePlan(plan);
    SetLastGpsPosition(8.5f, 47.25f);
    auto* followUp = FollowUp();
    auto* command = new CReplaceWithPositionOrHomeCmd(1, CReplaceWithPositionOrHomeCmd::kCurrentPosition, 0, followUp, 0);
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(343) + T(344));
    EXPECT_EQ(boxes[0].button, T(127));
    EXPECT_EQ(boxes[0].secondButton, T(126));
    EXPECT_FALSE(IsHeld(command));
    EXPECT_EQ(Names(*plan), (Strings{L"A", L"B"}));
    Run(boxes[0].secondCommand);
    ASSERT_EQ(plan->GetCount(), 2);
    EXPECT_EQ(plan->targets[1]->GetKind(), 2);
    EXPECT_EQ(PositionOf(plan->targets[1]), (GeoPoint{8.5f, 47.25f}));
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(probe.Deleted("FollowUp"));
}

TEST_F(ReplaceWithPositionTest, WithAFixReplacesAtOnce) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(1.0f, 2.0f)));
    Run(new CReplaceWithPositionOrHomeCmd(0, CReplaceWithPositionOrHomeCmd::kCurrentPosition, 0, FollowUp(), 0));
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(plan->GetCount(), 1);
    EXPECT_EQ(plan->targets[0]->GetKind(), 2);
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
}

TEST_F(ReplaceWithPositionTest, HomeWithoutAHomeSwitchesByTheAddressInputStyle) {
    for (bool style : {true, false}) {
        ASSERT_TRUE(
            store->SetBool(SettingsStore::kUserSettings, CReplaceWithPositionOrHomeCmd::kAddressInputStyleKey, style));
        made.clear();
        UsePlan(MakePlan({L"A"}));
        Run(new CReplaceWithPositionOrHomeCmd(0, CReplaceWithPositionOrHomeCmd::kHome, 0, nullptr, 0));
        EXPECT_EQ(made, (std::vector<std::string>{style ? "Switch(-1,67,1066,0)" : "Switch(-1,7,1066,0)"}));
    }
}

TEST_F(ReplaceWithPositionTest, IndexAboveTheCountChangesNothingAndLeavesTheHandler) {
    auto plan = MakePlan({L"A"});
    UsePlan(plan);
    SetLastGpsPosition(8.5f, 47.25f);
    auto* command = new CReplaceWithPositionOrHomeCmd(2, CReplaceWithPositionOrHomeCmd::kCurrentPosition, 1, nullptr, 1);
    Run(command);
    EXPECT_FALSE(IsHeld(command));
    EXPECT_TRUE(plan->calls.empty());
}

TEST_F(RoutePlanEditTest, MoveAndRemoveEditThePlanAndRemovingAsksFirst) {
    auto plan = MakePlan({L"A", L"B", L"C"});
    UsePlan(plan);
    Run(new CMoveRouteTargetCmd(0, 2));
    EXPECT_EQ(Names(*plan), (Strings{L"B", L"C", L"A"}));
    Run(new CRemoveRouteTargetCmd(1, 0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(576));
    EXPECT_EQ(plan->GetCount(), 3);
    Run(boxes[0].secondCommand);
    EXPECT_EQ(Names(*plan), (Strings{L"B", L"A"}));
}

TEST_F(RoutePlanEditTest, WithoutAPlanEveryEditLeavesTheHandler) {
    CGUICommand* commands[] = {
        new CInsertPositionOrHomeCmd(0, -1, nullptr), new CReplaceWithPositionOrHomeCmd(0, 0, 1, nullptr, 1),
        new CMoveRouteTargetCmd(0, 1), new CRemoveRouteTargetCmd(0, 1)};
    for (CGUICommand* command : commands) {
        Run(command);
        EXPECT_FALSE(IsHeld(command));
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
