// The device route planning's switch (6): loading the dialog, its back target, and the entry
// menu's open, move, delete and close runs from dialog 6 itself. Dialog files written by the
// kit, the plan's size from a counted route manager of the controller.
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CRoutePlanningListFillerCmd.h"
#include "app/dialogs/fillers/CZorvatCheckRunningSimulationCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToRoutePlanningDialogCommand.h"
#include "app/dialogs/navigation/RoutePlanEntryCommands.h"
#include "app/formatters/route/StoredRouteCommands.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/LocalisedText.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/DeviceMenuSwitchFixture.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/writers/NavListWriter.h"

namespace routeplanningswitchtest {

using Self = CZorvatSwitchToRoutePlanningDialogCommand;
using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;

class CountedPlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return count; }
    int count = 0;
};

class RoutePlanningTest : public DeviceMenuSwitchTest {
protected:
    void SetUp() override {
        DeviceMenuSwitchTest::SetUp();
        Self::ResetMenuStateForTesting();
        core.Start();
        core.controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
            boxes.push_back(request);
            return probe.Make("message box");
        });
        WriteDialogOf(143, {testsupport::GuiPlain(0, 0, 10, 10, 640)});
        WriteDialogOf(63, {testsupport::GuiPlain(0, 0, 10, 10, 308)});
        WritePlanning(5, 0);
        errors.Clear();
    }
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        DeviceMenuSwitchTest::TearDown();
        core.Stop();
        Self::ResetMenuStateForTesting();
    }

    // Dialog 6 with a list of that many entries, the first shown one at firstVisible: the
    // four shown rows carry the row IDs, the others 2000 + index. Without list when -1.
    void WritePlanning(int32_t entries, int32_t firstVisible) {
        std::vector<testsupport::GuiObjectDesc> children;
        if (entries >= 0) {
            testsupport::NavScrollableListDesc list;
            list.layout = 0;
            list.visibleHeight = 120;
            list.firstVisible = firstVisible;
            list.composite = testsupport::GuiComposite(0, 0, 300, 120, Self::kList);
            list.open = true;
            list.composite.children.push_back(testsupport::GuiControlChild(
                testsupport::NavScrollBarWithButtons(20, 120), &testsupport::WriteNavScrollBarElement));
            for (int32_t i = 0; i < entries; ++i) {
                const bool shown = i >= firstVisible && i < firstVisible + 4;
                // Stacked as the list lays them out: the first shown one at the top.
                list.composite.children.push_back(ButtonAt(shown ? 1082 + i - firstVisible : 2000 + i, 0,
                                                           30.0f * static_cast<float>(i - firstVisible)));
            }
            children.push_back(testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement));
        }
        testsupport::GuiObjectDesc menu = testsupport::GuiComposite(
            300, 0, 100, 60, Self::kMenu,
            {ButtonAt(1076, 0, 0), ButtonAt(1077, 0, 20), ButtonAt(1078, 0, 40), ButtonAt(1079, 0, 60)});
        menu.invisible = true;
        menu.focussable = false;
        children.push_back(menu);
        for (int32_t id : {962, 963, 1057, 1059, 1060}) children.push_back(ButtonAt(id, 400, 200));
        testsupport::GuiObjectDesc root =
            testsupport::GuiComposite(0, 0, 480, 272, Self::kRootObject, std::move(children));
        root.focussable = false;
        WriteDialogOf(6, {root});
    }
    // Dialog 6 shown as the list filler leaves it, dialog 8 gone.
    void ShowPlanning(int32_t entries, int32_t firstVisible = 0) {
        Drain();
        for (int32_t id : {6, 8}) delete Object(Handle(id));
        WritePlanning(entries, firstVisible);
        try {
            ShowDialog(6);
        } catch (const CGUIException&) {
            ADD_FAILURE() << testing::PrintToString(errors.Errors());
            return;
        }
        for (int32_t i = 0; List67() && i < List67()->GetNumberOfEntries(); ++i) {
            if (auto* button = dynamic_cast<CGUIButton*>(List67()->GetEntry(i))) {
                button->GetLabel()->SetText(CGUIString(("Stop " + std::to_string(i)).c_str()));
            }
        }
    }
    void Drain() {
        EXPECT_TRUE(LoopUntil([] { return Waiting() == 0; }));
    }
    // A run from dialog 6 itself with the trigger, as the row and menu buttons make it.
    void Press(int32_t trigger) {
        Drain();
        boxes.clear();
        Switch(new Self(6, 1, trigger));
    }
    CNavScrollableList* List67() { return dynamic_cast<CNavScrollableList*>(Object(Self::kList)); }
    bool MenuShown() { return Object(Self::kMenu) && !Object(Self::kMenu)->IsInvisible(); }
    int32_t MenuOffset() { return Object(Self::kMenu)->GetRelativeY() >> 16; }
    std::string Move(int32_t id) {
        CGUIButton* button = Button(id);
        if (button == nullptr) return "missing";
        auto* move = dynamic_cast<CNavRoutePlanMoveCmd*>(button->GetCommand());
        if (move == nullptr) return Describe(button->GetCommand());
        return "move " + std::to_string(move->GetEntryId()) + (move->GetDirectionSelector() == 0 ? " up" : " down") +
               " then " + Describe(move->GetFollowUp());
    }
    bool Grayed(int32_t id) { return Object(id) && Object(id)->IsGrayedOut(); }
    CNavGenericButton* EntryButton() { return dynamic_cast<CNavGenericButton*>(Object(Self::kEntryButton)); }
    std::string EntryText() { return std::string(EntryButton()->GetLabel()->GetTextString().GetUtf8()); }

    testsupport::FakeCoreController core;
    std::shared_ptr<CountedPlan> plan = std::make_shared<CountedPlan>();
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(RoutePlanningTest, LoadWiresTheDialogAndStartsTheStatusBar) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    plan->count = 2;
    Switch(ZorvatSwitchTargets().Create(6, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Stack()->GetTargetActionMode(), 1);
    EXPECT_NE(Object(Self::kRootObject), nullptr);
    // The status panels under the root, bound again; nothing stopped on the way in.
    EXPECT_EQ(Object(640)->GetParent()->GetParent(), Object(Self::kRootObject));
    EXPECT_NE(Object(308), nullptr);
    EXPECT_TRUE(Stops().empty());
    EXPECT_EQ(Started(), (Ids{67, 67, 640, 805, 308, 310, 307, 309}));
    EXPECT_EQ(QueuedOf<CRoutePlanningListFillerCmd>().size(), 0u);
    EXPECT_EQ(CommandOf(1060), "zorvat 6>8 0");
    auto* deletePlan = dynamic_cast<CNavHandleRouteManagerCmd*>(Button(1057)->GetCommand());
    ASSERT_NE(deletePlan, nullptr);
    EXPECT_EQ(deletePlan->GetAction(), 3);
    EXPECT_EQ(Describe(deletePlan->GetFollowUp()), "zorvat 6>6 1057");
    EXPECT_TRUE(deletePlan->PassesFollowUp());
    EXPECT_NE(dynamic_cast<CZorvatCheckRunningSimulationCommand*>(Button(1059)->GetCommand()), nullptr);
    // No detail provider: nothing to show.
    EXPECT_TRUE(Grayed(963));
    EXPECT_TRUE(Stopped(animation));
    EXPECT_EQ(ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.IsFilled(), true);
}

TEST_F(RoutePlanningTest, ButtonsFollowThePlansSizeOnLoadAndOnRefresh) {
    struct Case {
        int count;
        bool overviewOnLoad, overviewOnRefresh, deletePlan, start;
    };
    const Case cases[] = {{0, true, true, true, true},
                          {1, true, false, false, true},
                          {2, false, false, false, false},
                          {5, false, false, false, false},
                          {9, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        plan->count = c.count;
        Drain();
        for (int32_t id : {6, 8}) delete Object(Handle(id));
        ShowDialog(8);
        Switch(ZorvatSwitchTargets().Create(6, 8, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Grayed(962), c.overviewOnLoad);
        EXPECT_EQ(Grayed(1057), c.deletePlan);
        EXPECT_EQ(Grayed(1059), c.start);
        for (int32_t refresh : {463, 1057}) {
            Press(refresh);
            ASSERT_FALSE(thrown) << errors.Last();
            EXPECT_EQ(Grayed(962), c.overviewOnRefresh);
            EXPECT_EQ(Grayed(1057), c.deletePlan);
            EXPECT_EQ(Grayed(1059), c.start);
            EXPECT_FALSE(MenuShown());
            // A refresh from the dialog itself stops the status bar and starts it again.
            EXPECT_EQ(Stops(), StatusBarStops(false));
            EXPECT_EQ(Started(), StatusBarStarts(false));
        }
    }
}

TEST_F(RoutePlanningTest, BackTargetFollowsWhereThePlanningWasEnteredFrom) {
    struct Step {
        int32_t from;
        int32_t trigger;
        int32_t back;
    };
    // Shown already: each entry only deletes the dialog it comes from. (79 keeps the target
    // too; its root's ID is the delete button's here.)
    const Step steps[] = {
        {99, 0, -1}, {64, 0, 8}, {12, 0, 8}, {5, 0, 5}, {101, 0, 5}, {3, 504, 8},
        {81, 0, 8},  {3, 7, 3},  {87, 0, 8}, {4, 0, 4}, {108, 0, 8}, {3, 0, 8},
    };
    ShowPlanning(5);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.from) + " " + std::to_string(s.trigger));
        const int32_t handle = CMyGUI::GetDialogObjectHandle(s.from);
        WriteDialog(s.from, testsupport::GuiComposite(0, 0, 480, 272, handle));
        ShowDialog(s.from);
        Drain();
        Switch(new Self(s.from, 1, s.trigger));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Self::GetMenuState().backTarget, s.back);
        EXPECT_EQ(Object(handle), nullptr);
        EXPECT_NE(Object(Self::kRootObject), nullptr);
    }
}

TEST_F(RoutePlanningTest, TheSelectedStoredRouteIsLoadedFirst) {
    Drain();
    Switch(ZorvatSwitchTargets().Create(6, 8, 467));
    ASSERT_FALSE(thrown) << errors.Last();
    const std::vector<CGUICommand*> waiting = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
    ASSERT_FALSE(waiting.empty());
    EXPECT_NE(dynamic_cast<CLoadSelectedRouteCmd*>(waiting.front()), nullptr);
    EXPECT_EQ(QueuedOf<CLoadSelectedRouteCmd>().size(), 1u);
}

TEST_F(RoutePlanningTest, RowsOpenTheMenuBesideThemOrNothing) {
    struct Case {
        int32_t entries, firstVisible, row;
        bool opens;
        int32_t offset, image;
        std::string text;
        bool upGrayed, downGrayed;
    };
    const Case cases[] = {
        // The first row of the first page is the start: no menu.
        {5, 0, 1082, false, 0, 0, "", false, false},
        // A row without an entry, and one scrolled out of view (page 0 from entry 2 on).
        {2, 0, 1085, false, 0, 0, "", false, false},
        {9, 2, 1083, false, 0, 0, "", false, false},
        {5, 0, 1083, true, 45, 498, "Stop 1", true, false},
        {5, 0, 1084, true, 90, 498, "Stop 2", false, false},
        // The one before the last (the add-stop row) has its own image; it moves no further down.
        {5, 0, 1085, true, 135, 493, "Stop 3", false, true},
        {9, 4, 1082, true, 0, 498, "Stop 4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " " + std::to_string(c.row));
        ShowPlanning(c.entries, c.firstVisible);
        Press(c.row);
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(MenuShown(), c.opens);
        // Only the status bar comes back when nothing opens; a menu keeps it stopped.
        EXPECT_EQ(Stops(), StatusBarStops(false));
        EXPECT_EQ(Started(), c.opens ? Ids{} : StatusBarStarts(false));
        if (!c.opens) continue;
        EXPECT_EQ(MenuOffset(), c.offset);
        EXPECT_EQ(EntryText(), c.text);
        EXPECT_EQ(EntryButton()->GetIconImages(),
                  (std::array<int32_t, 5>{c.image, c.image, c.image, c.image, c.image}));
        EXPECT_EQ(Grayed(1077), c.upGrayed);
        EXPECT_EQ(Grayed(1078), c.downGrayed);
        EXPECT_EQ(CommandOf(1079), "zorvat 6>6 1079");
    }
}

TEST_F(RoutePlanningTest, MovesFollowTheEntryAndKeepTheMenuOpen) {
    ShowPlanning(9);
    Press(1083);
    EXPECT_EQ(Move(1077), "<none>");
    EXPECT_TRUE(Grayed(1077));
    EXPECT_EQ(Move(1078), "move 1 down then zorvat 6>6 1078");
    // Move up at index 1 stays at 1; the menu goes to the row above.
    Press(1077);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Self::GetMenuState().selectedRow, 1082);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(Stops().size() == StatusBarStops(false).size());
    EXPECT_TRUE(Started().empty());

    ShowPlanning(9);
    Press(1084);
    EXPECT_EQ(Move(1077), "move 2 up then zorvat 6>6 1077");
    Press(1078);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Self::GetMenuState().selectedRow, 1085);
    EXPECT_EQ(MenuOffset(), 135);
    EXPECT_EQ(EntryText(), "Stop 3");
    EXPECT_EQ(Move(1077), "move 3 up then zorvat 6>6 1077");
    EXPECT_EQ(Move(1078), "move 3 down then zorvat 6>6 1078");
    // From index 3 down to 4, the first row of the next page: the page is brought in by 8.
    Press(1078);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_TRUE(List67()->IsInVisibleRows(List67()->GetEntry(8)));
    EXPECT_EQ(Self::GetMenuState().selectedRow, 1082);

    // Down at the last two stays grayed.
    ShowPlanning(9, 4);
    Press(1085);
    EXPECT_TRUE(Grayed(1078));
}

TEST_F(RoutePlanningTest, DeleteAsksAndConfirmedScrollsToTheTopAndClosesTheMenu) {
    ShowPlanning(9);
    Press(1084);
    Press(1079);
    ASSERT_FALSE(thrown) << errors.Last();
    ASSERT_EQ(boxes.size(), 1u);
    const upper::MessageBoxRequest& box = boxes[0];
    EXPECT_EQ(box.text, LocalisedText(911));
    EXPECT_EQ(box.button, LocalisedText(358));
    EXPECT_EQ(Describe(box.followUp), "zorvat 6>6 1076");
    EXPECT_EQ(box.secondButton, LocalisedText(357));
    auto* remove = dynamic_cast<CNavRoutePlanDeleteCmd*>(box.secondFollowUp);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetEntryId(), 2);
    EXPECT_EQ(Describe(remove->GetFollowUp()), "zorvat 6>6 1154");
    EXPECT_EQ(box.mode, 1);
    EXPECT_EQ(Queued(), Strings{"message box"});
    // The menu stays as it is, not relabelled, while the question is open.
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Self::GetMenuState().selectedRow, 1084);

    // After the deletion: back to the top, menu closed.
    ShowPlanning(9, 4);
    Press(1154);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(List67()->GetFirstVisibleIndex(), 0);
    EXPECT_FALSE(MenuShown());
    // The status bar stays stopped, as after every close.
    EXPECT_TRUE(Started().empty());

    // The start of the plan is never offered for deletion.
    ShowPlanning(9, 4);
    Press(1082);
    List67()->ScrollToEntry(0);
    Press(1079);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RoutePlanningTest, WithoutAnEntryNothingCanBeMoved) {
    ShowPlanning(-1);
    for (int32_t trigger : {1077, 1078, 1076}) {
        SCOPED_TRACE(trigger);
        Press(trigger);
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_TRUE(Grayed(1077));
        EXPECT_TRUE(Grayed(1078));
        EXPECT_EQ(Button(1077)->GetCommand(), nullptr);
        EXPECT_EQ(Button(1078)->GetCommand(), nullptr);
    }
}

}  // namespace routeplanningswitchtest
