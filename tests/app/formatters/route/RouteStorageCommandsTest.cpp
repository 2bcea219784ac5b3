#include "app/formatters/route/RouteStorageCommands.h"

#include <gtest/gtest.h>

#include "app/search/SearchManager.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

using Calls = std::vector<std::string>;

class RouteStorageTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        routes().routes = {{L"alpha", {{L"A", 0}}}, {L"beta", {{L"B", 0}}}};
        UsePlan(routetest::MakePlan({L"X", L"Y"}));
        controller->RegisterUpdateCommand(CNavAppController::kEventSearch, FollowUp("RoutesChanged"));
        Pump();
        probe.ClearRunLog();
    }
    routetest::TestRouteStorage& routes() { return *engine.routesImpl; }
};

TEST_F(RouteStorageTest, RenamingARouteToItsOwnNameAsksAndTheNoButtonLeavesThePopup) {
    SetSelection(1, 1);
    Run(new CRenameSelectedRouteCmd(L"alpha", false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(560));
    EXPECT_EQ(boxes[0].secondButton, T(126));
    EXPECT_EQ(made, (std::vector<std::string>{"Switch(79,81,0,0)", "Destroy(118,then)"}));
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 1);
    Run(boxes[0].secondCommand);
    EXPECT_EQ(routes().calls, (Calls{"RenameRoute(0,alpha,0)", "RenameRoute(0,alpha,1)"}));
    EXPECT_EQ(routes().routes[0].name, L"alpha");
    EXPECT_EQ(Ran(), (Calls{"Box", "RoutesChanged", "Destroy(118)", "Switch(79,81,0,0)"}));
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
}

TEST_F(RouteStorageTest, SavingThePlanAsksForAnExistingNameAndAFailedOverwriteTells) {
    Run(new CSaveRoutePlanCmd(L"alpha", false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(560));
    routes().saveFails = true;
    Run(boxes[0].secondCommand);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, T(561));
    EXPECT_EQ(boxes[1].button, T(357));
    EXPECT_TRUE(boxes[1].secondButton.empty());
    routes().saveFails = false;
    Run(new CSaveRoutePlanCmd(L"gamma", false));
    Run(new CSaveRoutePlanCmd(L"", false));
    EXPECT_EQ(routes().calls, (Calls{"SaveRoute(alpha,0)", "SaveRoute(alpha,1)", "SaveRoute(gamma,0)"}));
    EXPECT_EQ(routes().routes.size(), 3u);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(RouteStorageTest, DeletingTheSelectedRouteAsksThenDeletesAndRunsTheFollowUp) {
    SetSelection(2, 1);
    Run(new CDeleteSelectedRouteCmd(CDeleteSelectedRouteCmd::kAsk, FollowUp()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(345));
    EXPECT_TRUE(routes().calls.empty());
    Run(boxes[0].secondCommand);
    EXPECT_EQ(routes().calls, (Calls{"DeleteRoute(1)"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_EQ(probe.Runs("RoutesChanged"), 1);
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
    // Without a selection there is nothing to ask or delete.
    auto* again = new CDeleteSelectedRouteCmd(CDeleteSelectedRouteCmd::kAsk, nullptr);
    Run(again);
    EXPECT_FALSE(IsHeld(again));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(RouteStorageTest, DecliningTheDeletionDiscardsTheFollowUp) {
    SetSelection(1, 1);
    Run(new CDeleteSelectedRouteCmd(CDeleteSelectedRouteCmd::kAsk, FollowUp()));
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_NE(boxes[0].command, nullptr);
    Run(boxes[0].command);
    Pump();
    EXPECT_TRUE(probe.Deleted("FollowUp"));
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    EXPECT_EQ(routes().routes.size(), 2u);
}

TEST_F(RouteStorageTest, DeletingByNumberListsTheRoutesAgainAndStaysForItsCreator) {
    auto* command = new CDeleteRouteCmd(1);
    Run(command);
    EXPECT_EQ(routes().calls, (Calls{"DeleteRoute(0)", "GetCount"}));
    EXPECT_TRUE(IsHeld(command));
    Run(new CDeleteRouteCmd(0));
    EXPECT_EQ(routes().calls.size(), 2u);
}

}  // namespace
