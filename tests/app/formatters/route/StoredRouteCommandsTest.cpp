#include "app/formatters/route/StoredRouteCommands.h"

#include <gtest/gtest.h>

#include "app/search/SearchManager.h"
#include "tests/app/formatters/route/RouteTestKit.h"

namespace {

using routetest::Names;
using routetest::PositionOf;
using Strings = std::vector<std::wstring>;

class StoredRouteTest : public routetest::RouteKitTest {
protected:
    void SetUp() override {
        RouteKitTest::SetUp();
        routes().routes = {{L"one", {{L"A", 0}}},
                           {L"two", {{L"B", 0}}},
                           {L"three", {{L"", 2}, {L"Home", 1}, {L"C", 0}}},
                           {L"homeless", {{L"D", 0}, {L"Home", 1}, {L"E", 0}}}};
        SetLastGpsPosition(8.5f, 47.25f);
    }
    routetest::TestRouteStorage& routes() { return *engine.routesImpl; }
    IRouteManagerPtr Plan() { return controller->GetRouteManager(); }
    void SetHome() { ASSERT_TRUE(controller->SetHomeTarget(routetest::MakeTarget(L"Home"))); }
};

TEST_F(StoredRouteTest, EntryNumberLoadsTheRouteOneBelowAndFillsItsHomeAndPositionPoints) {
    SetHome();
    SetSelection(5, 1);
    auto* command = new CLoadStoredRouteCmd(3, FollowUp());
    Run(command);
    EXPECT_EQ(routes().calls, (std::vector<std::string>{"LoadRoute(2)"}));
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
    IRouteManagerPtr plan = Plan();
    ASSERT_EQ(plan.Get(), static_cast<IRouteManager*>(routes().loaded.Get()));
    ASSERT_EQ(plan->GetCount(), 3);
    EXPECT_EQ(PositionOf(plan->GetAt(0)), (GeoPoint{8.5f, 47.25f}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(IsHeld(command));
}

TEST_F(StoredRouteTest, HeldCommandRunsAgainWithoutItsFollowUp) {
    auto* command = new CLoadStoredRouteCmd(1, FollowUp());
    Run(command);
    Run(command);
    EXPECT_EQ(routes().calls, (std::vector<std::string>{"LoadRoute(0)", "LoadRoute(0)"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(IsHeld(command));
}

TEST_F(StoredRouteTest, EntryZeroLoadsNothing) {
    auto* command = new CLoadStoredRouteCmd(0, FollowUp());
    Run(command);
    EXPECT_TRUE(routes().calls.empty());
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    EXPECT_TRUE(IsHeld(command));
}

TEST_F(StoredRouteTest, RouteNotFoundTellsAndDropsTheFollowUp) {
    auto* command = new CLoadStoredRouteCmd(9, FollowUp());
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(558));
    EXPECT_EQ(boxes[0].button, T(357));
    EXPECT_TRUE(probe.Deleted("FollowUp"));
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    EXPECT_TRUE(IsHeld(command));
}

TEST_F(StoredRouteTest, HomePointWithoutHomeTellsAndLeavesAnEmptyPlanAndTheCommandHeld) {
    auto* command = new CLoadStoredRouteCmd(4, FollowUp());
    Run(command);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(557));
    EXPECT_EQ(Plan()->GetCount(), 0);
    EXPECT_EQ(probe.Runs("FollowUp"), 0);
    EXPECT_TRUE(IsHeld(command));
    // Once home is set, the next click loads and runs the follow-up it kept.
    SetHome();
    Run(command);
    EXPECT_EQ(Names(*Plan().Get()), (Strings{L"D", L"Home", L"E"}));
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
}

TEST_F(StoredRouteTest, SelectedRouteLoadsOnceAndLeavesTheHandler) {
    struct Case {
        int32_t selected;
        bool home;
        std::vector<std::string> loads;
        std::vector<std::wstring> boxTexts;
        int planCount;
    };
    const Case cases[] = {
        {3, true, {"LoadRoute(2)"}, {}, 3},
        {0, true, {}, {}, -1},
        {9, true, {"LoadRoute(8)"}, {T(558)}, -1},
        {4, false, {"LoadRoute(3)"}, {T(557)}, 0},
    };
    for (const Case& c : cases) {
        routes().calls.clear();
        boxes.clear();
        controller->SetRouteManager(nullptr);
        ASSERT_TRUE(controller->SetHomeTarget(c.home ? routetest::MakeTarget(L"Home") : ITargetPtr()));
        SetSelection(c.selected, 1);
        auto* command = new CLoadSelectedRouteCmd();
        Run(command);
        EXPECT_FALSE(IsHeld(command));
        EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
        EXPECT_EQ(routes().calls, c.loads) << c.selected;
        std::vector<std::wstring> texts;
        for (const routetest::Box& box : boxes) texts.push_back(box.text);
        EXPECT_EQ(texts, c.boxTexts) << c.selected;
        if (c.planCount >= 0) {
            EXPECT_EQ(Plan()->GetCount(), c.planCount) << c.selected;
        }
    }
    SetHome();
    SetSelection(3, 1);
    Run(new CLoadSelectedRouteCmd());
    EXPECT_EQ(routes().loaded->targets[0]->GetKind(), 2);
    EXPECT_EQ(PositionOf(routes().loaded->targets[0]), (GeoPoint{8.5f, 47.25f}));
}

}  // namespace
