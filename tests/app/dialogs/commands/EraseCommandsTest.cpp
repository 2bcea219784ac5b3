// The erase commands of the destination and route lists and the question before routes
// are erased: lists of checkable rows, a dialog state stack of chosen types and a language
// with the question's texts of the test's choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/commands/CZorvatEraseRoutesCommand.h"
#include "app/dialogs/commands/CZorvatEraseRoutesConfirmationCmd.h"
#include "app/dialogs/commands/CZorvatEraseTargetCommand.h"
#include "app/search/SearchManager.h"
#include "app/shell/controller/CNavAppController.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"

namespace erasecommandstest {
namespace {

constexpr int32_t kTargetList = 1107;
// CZorvatEraseRoutesConfirmationCmd takes no list id and finds its rows under this one, so the
// question tests must add their list with it.
constexpr int32_t kRouteList = 983;

class EraseTargetsTest : public EraseCommandsTest {
protected:
    // The third value decides about the return: 0 leaves it to the action, kReturnAfterwards asks
    // for the switch back in any case. The second and fifth values stay 0.
    void EraseTargets(int32_t action, int32_t third = 0, int32_t listId = kTargetList) {
        RunNow(new CZorvatEraseTargetCommand(action, 0, third, listId, 0));
    }
};

// Deletions carry an index, so their order matters: if a deletion moves later entries up, removing
// 2 before 5 would leave the old 5 at index 4. The first case has 2, 5 and 3 checked and 4
// unchecked, and expects 5, 3, 2 whatever the order of the rows.
TEST_F(EraseTargetsTest, CheckedDestinationsGoLargestIdFirst) {
    struct Case {
        std::vector<Row> rows;
        bool toggles;
        Strings deletions;
    };
    const Case cases[] = {
        {{{2, true}, {5, true}, {3, true}, {4, false}}, true, {"delete target 5", "delete target 3", "delete target 2"}},
        {{{1, true}, {2, false}, {3, true}}, true, {"delete target 3", "delete target 1"}},
        // The list fillers' selection rows carry the id as their user value.
        {{{2, true}, {5, true}, {3, true}, {4, false}}, false, {"delete target 5", "delete target 3", "delete target 2"}},
        // Rows without an entry and repeated ids delete nothing twice.
        {{{0, true}, {4, true}, {4, true}, {1, false}}, true, {"delete target 4"}},
        {{{1, false}, {2, false}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, toggles " << c.toggles);
        AddRows(kTargetList, c.rows, c.toggles);
        EraseTargets(CZorvatEraseTargetCommand::kEraseChecked);
        Strings deletions;
        for (const std::string& name : Waiting()) {
            // The command queues a dialog switch as well. Only names starting with "delete" are
            // kept, because this test is about the deletions and their order.
            if (name.rfind("delete", 0) == 0) deletions.push_back(name);
        }
        EXPECT_EQ(deletions, c.deletions);
    }
}

// The return dialog is whichever of 8, 99 and 101 lies nearest the top of the stack, and 8 if none
// is there. Stacks are written from the bottom up: {8, 99, 101} gives 101, {8, 101, 99} gives 99,
// {101, 99, 8} gives 8, and the empty list gives 8.
TEST_F(EraseTargetsTest, AllCheckedReturnsToTheMostRecentOfTheMenusSomeCheckedReopensTheList) {
    struct Case {
        std::vector<int32_t> stack;
        int32_t returnDialog;
    };
    const Case cases[] = {
        {{8}, 8},          {{8, 99}, 99},      {{8, 101}, 101},    {{8, 99, 101}, 101}, {{8, 101, 99}, 99},
        {{99, 8}, 8},      {{101, 99, 8}, 8},  {{99, 101}, 101},   {{}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stack of " << c.stack.size() << ", back to " << c.returnDialog);
        StackOf(c.stack);
        AddRows(kTargetList, {{1, true}, {2, true}});
        EraseTargets(CZorvatEraseTargetCommand::kEraseChecked);
        // Both rows are checked, so nothing would be left to show and the switch leads from 89 to
        // the return dialog. It is queued after the deletions.
        EXPECT_EQ(Waiting(), (Strings{"delete target 2", "delete target 1", "nav 89>" + std::to_string(c.returnDialog) + " 0"}));
        // The function is also asked directly, so its choice is checked apart from the name of the
        // queued switch.
        EXPECT_EQ(EraseReturnDialog(), c.returnDialog);
    }
    // Some rows left: dialog 89 opens again from the current one, in the recent destinations'
    // mode (993) or the favourites' (994).
    CNavAppController::ResetForTesting();
    // The factory is set after the reset and before GetInstance is called below, so that the
    // controller works on the fake core.
    CNavAppController::SetCoreAccessFactory([] { return std::make_unique<FakeCoreAccess>(); });
    // With 90 as the current type, the expected "zorvat 90>89" shows that the source dialog is
    // read from the stack, unlike the 89 named as the source when all rows are checked.
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(90));
    for (int32_t mode : {0, 1}) {
        CNavAppController::GetInstance()->SetSearchMode(mode);
        // One of two rows stays unchecked, which selects the branch that opens the list again.
        // Mode 0 gives 993 and mode 1 gives 994.
        AddRows(kTargetList, {{1, true}, {2, false}});
        EraseTargets(CZorvatEraseTargetCommand::kEraseChecked);
        EXPECT_EQ(Waiting(), (Strings{"delete target 1", mode == 0 ? "zorvat 90>89 993" : "zorvat 90>89 994"}));
    }
    // The controller and its factory are global, so both are put back to keep the fake out of
    // later tests.
    CNavAppController::ResetForTesting();
    CNavAppController::SetCoreAccessFactory(nullptr);
}

TEST_F(EraseTargetsTest, AllAndSelectedQueueTheirDeletionAndTheReturnValueSwitchesBackEvenWithoutList) {
    // With 99 on top of 8, each return expected below goes to 99.
    StackOf({8, 99});
    AddRows(kTargetList, {{1, true}, {2, true}});
    // Both rows are checked, yet a single command deletes everything. The third value is 0 here,
    // so no switch follows.
    EraseTargets(CZorvatEraseTargetCommand::kEraseAll);
    EXPECT_EQ(Waiting(), Strings{"delete all targets"});
    EraseTargets(CZorvatEraseTargetCommand::kEraseSelected);
    EXPECT_EQ(Waiting(), Strings{"delete selected target"});
    EraseTargets(CZorvatEraseTargetCommand::kEraseSelected, CZorvatEraseTargetCommand::kReturnAfterwards);
    EXPECT_EQ(Waiting(), (Strings{"delete selected target", "nav 89>99 0"}));
    // An action the command does not know deletes nothing, but the return value is still honoured.
    EraseTargets(7, CZorvatEraseTargetCommand::kReturnAfterwards);
    EXPECT_EQ(Waiting(), Strings{"nav 89>99 0"});
    // A missing list erases nothing; the return still happens.
    for (int32_t action : {335, 334, 143}) {
        SCOPED_TRACE(action);
        // No object has the id 4711. With 0 as the third value nothing at all is queued; with
        // kReturnAfterwards the switch back is the only command.
        EraseTargets(action, 0, 4711);
        EXPECT_EQ(Waiting(), Strings{});
        EraseTargets(action, CZorvatEraseTargetCommand::kReturnAfterwards, 4711);
        EXPECT_EQ(Waiting(), Strings{"nav 89>99 0"});
    }
    // A missing list counts as a normal case: the command neither throws nor logs.
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(EraseTargetsTest, TheDialogFileFormsKeepTheirFiveValues) {
    for (int32_t factoryId : {119, 97}) {
        SCOPED_TRACE(factoryId);
        // Both classes read the same layout, a version followed by five values, into
        // EraseCommandValues. The values all differ, so two fields read in the wrong order would
        // show up.
        CGUICommand* command = Stream({factoryId, [](testsupport::GuiStreamWriter& out) {
                                           out.Int(1, "Version").Int(335, "Action").Int(2, "Second").Int(1106, "Third");
                                           out.Int(1107, "List").Int(5, "Fifth");
                                       }});
        auto* target = dynamic_cast<CZorvatEraseTargetCommand*>(command);
        auto* routes = dynamic_cast<CZorvatEraseRoutesCommand*>(command);
        ASSERT_TRUE(factoryId == 119 ? target != nullptr : routes != nullptr);
        // The assertion above ensures that the cast belonging to the factory id succeeded, so
        // whichever pointer is used here is not null.
        const EraseCommandValues& values = target ? target->GetValues() : routes->GetValues();
        EXPECT_EQ((std::vector<int32_t>{values.action, values.second, values.third, values.listId, values.fifth}),
                  (std::vector<int32_t>{335, 2, 1106, 1107, 5}));
        // The streamed command is never run, so it has to be taken out of the handler by hand.
        Handler().RemoveCommand(command);
    }
}

// --- routes ---

class EraseRoutesTest : public EraseCommandsTest {
protected:
    // The fixed values 2, 985 and 982 are those the question puts into its erase command; 985
    // returns as the object that the popup opens over.
    void EraseRoutes(int32_t action, int32_t listId = kRouteList) {
        RunNow(new CZorvatEraseRoutesCommand(action, 2, 985, listId, 982));
    }
};

// What is left decides the switch. With 4, 1 and 3 checked and 2 not, a route remains and the
// switch is 79>81. With every row checked, whatever their order, it is 81>6 with 978. With nothing
// checked it is again 79>81.
TEST_F(EraseRoutesTest, CheckedRoutesGoLargestIdFirstThenTheDialogSwitches) {
    struct Case {
        std::vector<Row> rows;
        Strings expected;
    };
    const Case cases[] = {
        // Rows out of id order must not delete the wrong routes.
        {{{4, true}, {1, true}, {3, true}, {2, false}}, {"delete route 4", "delete route 3", "delete route 1", "nav 79>81 0"}},
        {{{1, true}, {2, true}, {3, true}}, {"delete route 3", "delete route 2", "delete route 1", "nav 81>6 978"}},
        {{{3, true}, {1, true}, {2, true}}, {"delete route 3", "delete route 2", "delete route 1", "nav 81>6 978"}},
        // Nothing checked: nothing is deleted and the list of routes opens.
        {{{1, false}, {2, false}}, {"nav 79>81 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.size());
        AddRows(kRouteList, c.rows);
        EraseRoutes(CZorvatEraseRoutesCommand::kEraseChecked);
        EXPECT_EQ(Waiting(), c.expected);
    }
    // Erasing all ignores the check marks and queues one deletion for each row, largest id first,
    // whereas the destinations get a single command for all. No dialog switch is expected after
    // it.
    AddRows(kRouteList, {{2, false}, {5, true}, {1, false}, {3, false}});
    EraseRoutes(CZorvatEraseRoutesCommand::kEraseAll);
    EXPECT_EQ(Waiting(), (Strings{"delete route 5", "delete route 3", "delete route 2", "delete route 1"}));
}

TEST_F(EraseRoutesTest, StoreRoutePopupTakesTheLastCheckedRowAndOpensAlsoWithoutOne) {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const std::string popup = "popup 118 over 985 fade 0 keyboard, then store route popup 0 1 0 true";
    // The value 42 is a marker: it must survive the run in which no row is checked.
    manager->SetSelectedResultId(42);
    AddRows(kRouteList, {{1, false}, {2, false}});
    EraseRoutes(CZorvatEraseRoutesCommand::kStoreCheckedRoute);
    EXPECT_EQ(Waiting(), Strings{popup});
    EXPECT_EQ(manager->GetSelectedResultId(), 42);
    // Rows 7 and 5 are checked and 5 comes later in the list, so 5 is stored. This tells the last
    // checked row from the one with the largest id. The popup is the same in both runs; only the
    // selected result id differs.
    AddRows(kRouteList, {{7, true}, {2, false}, {5, true}, {3, false}});
    EraseRoutes(CZorvatEraseRoutesCommand::kStoreCheckedRoute);
    EXPECT_EQ(Waiting(), Strings{popup});
    EXPECT_EQ(manager->GetSelectedResultId(), 5);
}

TEST_F(EraseRoutesTest, AMissingListEndsTheCommandAndOtherActionsDoNothing) {
    for (int32_t action : {335, 334, 984}) {
        SCOPED_TRACE(action);
        // Unlike the destinations' command, this one queues no switch when the list is missing.
        EraseRoutes(action, 4711);
        EXPECT_EQ(Waiting(), Strings{});
    }
    AddRows(kRouteList, {{1, true}});
    // Here the list exists and its row is checked, so it is the action alone that makes the
    // command do nothing.
    EraseRoutes(143);
    EXPECT_EQ(Waiting(), Strings{});
    EXPECT_TRUE(errors.Errors().empty());
}

// --- the question ---

TEST_F(EraseRoutesTest, TheQuestionCountsTheCheckedRoutesAndCarriesTheEraseCommand) {
    // Text 997 is used for more than one checked route and gets the count. Text 1035 serves one
    // route and also none, as the third case shows.
    UseTexts({{997, "%s routes"}, {1035, "Delete this route?"}, {29, "No"}, {113, "Yes"}});
    struct Case {
        std::vector<Row> rows;
        std::string message;
    };
    const Case cases[] = {
        {{{1, true}, {2, false}}, "Delete this route?"},
        {{{1, true}, {2, true}, {3, true}, {4, false}}, "3 routes"},
        {{{1, false}}, "Delete this route?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        AddRows(kRouteList, c.rows);
        RunNow(new CZorvatEraseRoutesConfirmationCmd());
        // Only boxes queued by the latest run are returned, so a box from the previous case does
        // not disturb the count of one.
        const std::vector<CMessageBoxRequester*> boxes = WaitingOf<CMessageBoxRequester>();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_NE(boxes[0]->GetMessage(), nullptr);
        EXPECT_EQ(std::string(boxes[0]->GetMessage()->GetTextString().GetUtf8()), c.message);
        EXPECT_EQ(boxes[0]->GetLayoutDialogId(), CMessageBoxRequester::kTwoButtonLayout);
        // The left button carries no command; the erase command hangs on the right one.
        EXPECT_EQ(boxes[0]->GetLeftCommand(), nullptr);
        auto* erase = dynamic_cast<CZorvatEraseRoutesCommand*>(boxes[0]->GetRightCommand());
        ASSERT_NE(erase, nullptr);
        const EraseCommandValues& values = erase->GetValues();
        EXPECT_EQ((std::vector<int32_t>{values.action, values.second, values.third, values.listId, values.fifth}),
                  (std::vector<int32_t>{335, 2, 985, 983, 982}));
    }
    // Confirming with nothing checked deletes nothing and shows the list of routes.
    CZorvatEraseRoutesCommand* erase =
        dynamic_cast<CZorvatEraseRoutesCommand*>(WaitingOf<CMessageBoxRequester>()[0]->GetRightCommand());
    // A new command with the same values is run instead of the box's own, because RunNow retires
    // what it runs while the waiting box still refers to its command. The last case left one
    // unchecked row in the list, hence no deletion.
    RunNow(new CZorvatEraseRoutesCommand(erase->GetValues().action, 2, 985, 983, 982));
    EXPECT_EQ(Waiting(), Strings{"nav 79>81 0"});
    // Without the list nothing is asked.
    delete Object(kRouteList);
    RunNow(new CZorvatEraseRoutesConfirmationCmd());
    EXPECT_TRUE(WaitingOf<CMessageBoxRequester>().empty());
}

// Only the first %s or %d of text 997 is replaced by the count, and %% becomes a single percent
// sign. Everything else stays as it is: "%s %n %s %ls" with 3 gives "3 %n %s %ls", and the lone
// sign in "100%" is kept. Text 1035 never receives a number, though its %% is folded too. The
// result is cut at 256 characters, so "%s" followed by 300 letters gives "3" and 255 letters.
TEST_F(EraseRoutesTest, LanguageTextsAreNeverAFormat) {
    struct Case {
        std::string text997;
        std::string text1035;
        // The count goes straight to EraseRoutesQuestion, so these cases need no list.
        int32_t checked;
        std::string expected;
    };
    const std::string longText(300, 'x');
    const Case cases[] = {
        {"%s %n %s %ls", "Delete?", 3, "3 %n %s %ls"},
        {"100%", "Delete?", 3, "100%"},
        {"%%d", "Delete?", 3, "%d"},
        {"%d of them", "Delete?", 12, "12 of them"},
        {"%s routes", "%s %n %d %%", 1, "%s %n %d %"},
        {"%s" + longText, "Delete?", 3, "3" + longText.substr(0, 255)},
        {"%s", longText, 0, longText.substr(0, 256)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text997 + " / " + c.text1035);
        UseTexts({{997, c.text997}, {1035, c.text1035}});
        // Both sides pass through CGUIString and back to wide text, so the conversion itself
        // cannot make them differ.
        EXPECT_EQ(GUIStringToWString(WStringToGUIString(EraseRoutesQuestion(c.checked))),
                  GUIStringToWString(CGUIString(c.expected.c_str())));
    }
}

}  // namespace
}  // namespace erasecommandstest
