/*
 * Drives the wizard's forward, back and toggle commands on dialogs built in memory and checks
 * three results: the wizard's mode, the commands left waiting in the handler, and which objects
 * are visible. Wizard() builds the dialog and keeps its list ids, and Forward() and Back() make
 * their commands from those same ids, so it has to run before them. Commit and finish commands are
 * recorders, so a test can compare their names with what was queued or deleted. The toggle test
 * instead builds its own dialog and reads its command from a stream.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CNavValidateIntermediateSearchResultStreamableCmd.h"
#include "app/dialogs/commands/CZorvatListSelectionCmd.h"
#include "app/dialogs/commands/CZorvatToggleWizardBtnCommand.h"
#include "app/dialogs/commands/CZorvatWizardListCommand.h"
#include "app/dialogs/commands/CZorvatWizardNextCmd.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/formatters/input/SearchDialogData.h"
#include "app/formatters/search/SearchCreators.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"
#include "tests/support/ScriptedFormatter.h"
#include "tests/support/formatters/FakeAddressSearch.h"

namespace {

using searchcommands::SearchCommandsTest;
using searchfill::Made;

// Ids of the three buttons that Wizard() adds. Back() passes them to its command and the tests
// find the objects by these numbers, so they must not clash with a list or wizard id used in the
// same test.
constexpr int32_t kHint = 70;
constexpr int32_t kNext = 71;
constexpr int32_t kListButton = 72;

// Counts what the test says.
class CountingFacade final : public testsupport::FakeAddressSearch {
public:
    // Ignores the search it is given and answers with the number set by the test. The back step
    // can so be led through a positive, a zero and a negative count without real results.
    int32_t CountResults(SearchBasePtr, unsigned) override { return count; }
    int32_t count = 0;
};

// Keeps the list ids of the wizard built last, so the commands name the same lists as the dialog.
// A test that builds a second wizard after Restart() replaces them.
class WizardStepsTest : public SearchCommandsTest {
protected:
    // The wizard with the lists (0: none), each with a recording commit command, header line
    // 1 filled unless the list is in `emptyHeaders`; the hint, next and list buttons.
    CZorvatSearchDialogBase* Wizard(int32_t id, int32_t mode, std::array<int32_t, 5> listIds,
                                    std::initializer_list<int32_t> emptyHeaders = {}) {
        // Stored with their zeros, because the commands take five ids in a fixed order. A wizard
        // without a fourth list passes 0 in that place, and the other ids keep their positions.
        lists_ = listIds;
        CZorvatSearchDialogBase* wizard = SearchDialog(id, mode);
        for (int32_t list : listIds) {
            if (list == 0) continue;
            CNavComplexList* made = List3(*wizard, list);
            // The recorder carries the list id in its name: when list 52 is committed, "commit 52"
            // appears in Queued(), so a test sees both which lists were committed and in what
            // order.
            made->SetCommitCommand(new Made("commit " + std::to_string(list)));
            if (std::find(emptyHeaders.begin(), emptyHeaders.end(), list) == emptyHeaders.end()) {
                wizardsteps::SetHeaderLine(*made, 1, CGUIString("typed"));
            }
        }
        Button(*wizard, kHint);
        Button(*wizard, kNext);
        Button(*wizard, kListButton);
        Mark();
        return wizard;
    }
    // Calls Do() directly instead of leaving the command to the handler's queue, so an exception
    // thrown by the step reaches the test. `finish` may be null for a step that has nothing to run
    // at the end.
    void Forward(int32_t wizard, CGUICommand* finish) {
        (new CZorvatWizardNextCmd(wizard, finish, lists_[0], lists_[1], lists_[2], lists_[3], lists_[4]))->Do();
    }
    // Passing 0 for `listButton` describes a wizard without that button, as in the step back from
    // mode 6.
    void Back(int32_t wizard, int32_t listButton = kListButton) {
        (new CZorvatListSelectionCmd(
             {wizard, lists_[0], lists_[1], lists_[2], lists_[3], lists_[4], kHint, kNext, listButton}))
            ->Do();
    }
    // The final check waiting, as "<valid switch> | <invalid box's text> -> refill <dialog>".
    std::string FinalCheck() const {
        // The check is recognised by its type, so other commands waiting beside it do not disturb
        // the result. Its first command is the valid outcome and its second the message box, whose
        // left command refills the dialog. A complete result reads "zorvat 7>64 504 | T166 ->
        // refill 939".
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            auto* check = dynamic_cast<CNavValidateIntermediateSearchResultStreamableCmd*>(command);
            if (check == nullptr) continue;
            auto* box = dynamic_cast<CMessageBoxRequester*>(check->GetSecond());
            auto* refill = box ? dynamic_cast<CNavExecSearchDiaFillerCmd*>(box->GetLeftCommand()) : nullptr;
            return searchfill::Describe(check->GetFirst()) + " | " +
                   (box && box->GetMessage() ? box->GetMessage()->GetTextString().GetUtf8() : "<none>") +
                   (refill ? " -> refill " + std::to_string(refill->GetDialogObjectId()) : "");
        }
        return "<none>";
    }
    // An id that finds no object counts as not visible, so a false result can mean either hidden
    // or absent.
    bool Visible(int32_t id) const {
        CGUIObject* object = root->GetObjectByID(id);
        return object != nullptr && !object->IsInvisible();
    }
    std::string NextCommand() const {
        auto* button = dynamic_cast<CGUIButton*>(root->GetObjectByID(kNext));
        auto* next = button ? dynamic_cast<CZorvatWizardNextCmd*>(button->GetCommand()) : nullptr;
        if (next == nullptr) return "<none>";
        return "next " + std::to_string(next->GetWizard()) + (next->GetFinishCommand() ? " finish" : "");
    }

    // Zeros until Wizard() has run.
    std::array<int32_t, 5> lists_{};
};

TEST_F(WizardStepsTest, ForwardCommitsAndAdvancesTheFirstStepsAlways) {
    // Lists 52 and 131 belong to modes 0 and 1 and have empty headers here. Both steps still
    // commit their list and advance, 0 to 1 and then 1 to 2.
    CZorvatSearchDialogBase* wizard = Wizard(894, 0, {52, 131, 49, 50, 51}, {52, 131});
    Forward(894, nullptr);
    EXPECT_EQ(wizard->GetSearchState(), 1);
    Forward(894, nullptr);
    EXPECT_EQ(wizard->GetSearchState(), 2);
    EXPECT_EQ(Queued(), (Strings{"commit 52", "commit 131"}));
}

TEST_F(WizardStepsTest, ForwardNeedsAHeaderTextFromTheThirdStepOn) {
    // Mode 2 works on the third id, 49, whose header is the empty one. The step must then neither
    // commit the list nor change the mode.
    CZorvatSearchDialogBase* wizard = Wizard(939, 2, {52, 131, 49, 50, 51}, {49});
    Forward(939, nullptr);
    EXPECT_EQ(wizard->GetSearchState(), 2);
    EXPECT_TRUE(Queued().empty());
    // Another wizard stays in modes 3 and 4.
    for (int32_t mode : {3, 4}) {
        // Modes 3 and 4 work on the fourth and fifth ids, 50 and 51. Their headers are filled, so
        // both commits are queued, yet wizard 939 keeps the mode it was given.
        wizard->SetSearchState(mode);
        Forward(939, nullptr);
        EXPECT_EQ(wizard->GetSearchState(), mode);
    }
    EXPECT_EQ(Queued(), (Strings{"commit 50", "commit 51"}));
}

TEST_F(WizardStepsTest, TargetInputFromModeThreeEndsWithoutTheFinalCheck) {
    CZorvatSearchDialogBase* wizard = Wizard(894, 3, {52, 131, 49, 50, 51});
    auto* finish = new Made("finish");
    // Wizard 894 goes from mode 3 straight to 6, although a finish command was handed over and
    // would be available to a final check.
    Forward(894, finish);
    EXPECT_EQ(wizard->GetSearchState(), 6);
    EXPECT_EQ(FinalCheck(), "<none>");
    Handler().Process();
    // Recorders note their own deletion by name. Finding "finish" here shows that the command was
    // disposed of, although no final check took it over.
    EXPECT_NE(std::find(Made::Deleted().begin(), Made::Deleted().end(), "finish"), Made::Deleted().end());
}

TEST_F(WizardStepsTest, PoiListKeepsTheFinishCommandAndQueuesTheFinalCheck) {
    for (int32_t inputKind : {0, 11}) {
        SCOPED_TRACE(inputKind);
        Restart();
        CZorvatSearchDialogBase* wizard = Wizard(939, 2, {52, 131, 124, 0, 0});
        // Set before the step, which chooses the switch for the valid outcome by this number: 11
        // leads to 1124 and 0 leads to 504. The invalid outcome is the same for both.
        wizard->SetNextDialogID(inputKind);
        Forward(939, new Made("finish"));
        EXPECT_EQ(wizard->GetSearchState(), 3);
        EXPECT_EQ(FinalCheck(),
                  std::string(inputKind == 11 ? "zorvat 7>64 1124" : "zorvat 7>64 504") + " | T166 -> refill 939");
    }
    // Any other list 2 drops it.
    Restart();
    // Same wizard and mode as in the loop, with 49 in place of 124 as the third id. That id alone
    // therefore decides whether a final check is queued.
    Wizard(939, 2, {52, 131, 49, 0, 0});
    Forward(939, new Made("finish"));
    EXPECT_EQ(FinalCheck(), "<none>");
}

// The check made by the step runs once and goes in the same pass, taking its two commands
// along: the outcome must be queued by then, not left to a check that still holds them.
TEST_F(WizardStepsTest, TheFinalCheckQueuesItsOutcomeBeforeItGoes) {
    Wizard(939, 2, {52, 131, 124, 0, 0});
    Forward(939, new Made("finish"));
    ASSERT_NE(FinalCheck(), "<none>");
    // This pass runs the check. The outcome it queues is still waiting afterwards, which is why it
    // can be read from the queue here.
    Handler().Process();
    std::vector<std::string> waiting;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        auto* box = dynamic_cast<CMessageBoxRequester*>(command);
        const CGUIText* message = box ? box->GetMessage() : nullptr;
        // A message box is noted by its text and any other command by its type name, so an
        // unexpected command shows up in the failure output instead of being passed over.
        waiting.push_back(message ? message->GetTextString().GetUtf8() : typeid(*command).name());
    }
    // No result is selected: the invalid outcome's box.
    EXPECT_EQ(waiting, (std::vector<std::string>{"T166"}));
    // Runs the queued box after the check that held it has gone. A box still owned by the check
    // would be used after its deletion here.
    Handler().Process();
}

TEST_F(WizardStepsTest, ForwardOnTheSwitchingWizardCommitsListTwoAndSwitches) {
    CZorvatSearchDialogBase* wizard = Wizard(967, 0, {52, 131, 49, 0, 0}, {49});
    // Wizard 967 does not count through the modes. Even in mode 0 it commits the third id, 49,
    // without asking for a header text, and queues the switch behind the commit. The comparison
    // fixes that order, and the mode stays 0.
    Forward(967, nullptr);
    EXPECT_EQ(Queued(), (Strings{"commit 49", "zorvat 78>64 497"}));
    EXPECT_EQ(wizard->GetSearchState(), 0);
}

TEST_F(WizardStepsTest, MissingRequiredObjectsLeaveDoWithTheHelpersMessage) {
    // The first id is 0, so the step in mode 0 looks for a list that is not there. The exception
    // has to leave Do() rather than end inside it.
    Wizard(894, 0, {0, 131, 49, 50, 51});
    errors.Clear();
    EXPECT_THROW(Forward(894, nullptr), CGUIException);
    EXPECT_TRUE(Logged("CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 0 is NULL.\n"));
    errors.Clear();
    // The first list id is still 0 here, yet the message names 700: the wizard is looked up before
    // its lists.
    EXPECT_THROW(Forward(700, nullptr), CGUIException);
    EXPECT_TRUE(Logged("CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 700 is NULL.\n"));
    EXPECT_THROW(Back(700), CGUIException);
}

TEST_F(WizardStepsTest, BackFromTheFirstStepsLeavesOrShowsTheFirstList) {
    CZorvatSearchDialogBase* wizard = Wizard(894, 0, {52, 131, 49, 50, 51});
    Back(894);
    // Mode 0 has no earlier step, so going back leaves the dialog through a queued command, and
    // the hint stays visible.
    EXPECT_EQ(Queued(), (Strings{"nav 67>8 48"}));
    EXPECT_TRUE(Visible(kHint));
    wizard->SetSearchState(1);
    Back(894);
    EXPECT_EQ(wizard->GetSearchState(), 0);
    EXPECT_TRUE(Visible(52));
    // Back in mode 0 the first list is the one shown. The hint goes together with the other four
    // lists.
    for (int32_t hidden : {131, 49, 50, 51, kHint}) EXPECT_FALSE(Visible(hidden)) << hidden;
    auto* listButton = dynamic_cast<CGUIButton*>(root->GetObjectByID(kListButton));
    EXPECT_EQ(std::string(listButton->GetLabel()->GetTextString().GetUtf8()), "List");
}

TEST_F(WizardStepsTest, BackToTheSecondStepGivesTheNextButtonAForwardCommand) {
    CZorvatSearchDialogBase* wizard = Wizard(894, 2, {52, 131, 49, 50, 51});
    Back(894);
    EXPECT_EQ(wizard->GetSearchState(), 1);
    EXPECT_TRUE(Visible(131));
    EXPECT_FALSE(Visible(52));
    // The next button needs a forward command for the step just reopened. It names this wizard and
    // carries no finish command.
    EXPECT_EQ(NextCommand(), "next 894");
    // With list 1 = 122 the wizard list opens in its place and no list is shown.
    Restart();
    wizard = Wizard(939, 2, {52, 122, 124, 0, 0});
    Back(939);
    EXPECT_EQ(wizard->GetSearchState(), 1);
    // Counted rather than just searched for, so opening list 122 twice would fail the test as
    // well.
    int32_t wizardLists = 0;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        auto* list = dynamic_cast<CZorvatWizardListCommand*>(command);
        if (list != nullptr && list->GetListId() == 122) ++wizardLists;
    }
    EXPECT_EQ(wizardLists, 1);
    for (int32_t hidden : {52, 124}) EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_TRUE(Visible(122));
    // From mode 6 back to list 2.
    Restart();
    wizard = Wizard(894, 6, {52, 131, 49, 50, 51});
    // The step has to manage without a list button here. It goes from mode 6 directly to 2, where
    // the third id, 49, is shown.
    Back(894, 0);
    EXPECT_EQ(wizard->GetSearchState(), 2);
    EXPECT_TRUE(Visible(49));
    EXPECT_EQ(NextCommand(), "next 894");
}

TEST_F(WizardStepsTest, BackOnThePoiWizardReopensTheCategoryListByTheCount) {
    // Each row is one result of the count. 5 and -1 both reopen the subcategory list and end in
    // mode 3, whether the wizard was in mode 3 or 4. A count of 0 opens the category list and ends
    // in mode 2, so a negative count is not treated like an empty one.
    struct Row {
        int32_t count;
        int32_t mode;
        int32_t newMode;
        bool subcategories;
    };
    SetSubResultSearchCreator([](const GeoResultPtr& parent, const std::wstring& name, int level) {
        return testsupport::MakeListedSearch(parent, name, level);
    });
    for (const Row& row : {Row{5, 3, 3, true}, Row{-1, 4, 3, true}, Row{0, 3, 2, false}}) {
        SCOPED_TRACE(row.count);
        Restart();
        // The boxes are collected across the rows. Emptying the list makes index 0 the box of this
        // row and keeps the size check at one.
        seenBoxes.clear();
        CountingFacade facade;
        facade.count = row.count;
        CZorvatSearchDialogBase* wizard = Wizard(939, row.mode, {52, 131, 124, 50, 51});
        Back(939);
        EXPECT_EQ(wizard->GetSearchState(), row.newMode);
        ASSERT_EQ(seenBoxes.size(), 1u);
        EXPECT_EQ(seenBoxes[0].formatter, row.subcategories ? "CPoiSubCategoryFormatter" : "CPoiCategoryFormatter");
        EXPECT_EQ(seenBoxes[0].requestKind, row.subcategories ? 10 : 9);
        EXPECT_EQ(seenBoxes[0].flag, !row.subcategories);
        EXPECT_EQ(seenBoxes[0].newSearch, 1);
        EXPECT_EQ(seenBoxes[0].text, L"Abort Button");
        // Without an entry the prompt is text 1000 (mode 4 takes it, mode 3 leaves the list's
        // own title text 1000); the common step is skipped.
        if (row.mode == 4) {
            EXPECT_EQ(seenBoxes[0].title, L"T1000");
        } else {
            EXPECT_EQ(seenBoxes[0].titleTextId, 1000);
        }
        // The step back to mode 0 hides the hint, so a hint that is still visible shows that the
        // common part did not run.
        EXPECT_TRUE(Visible(kHint));
    }
    // Takes back the creator set at the top of the test, so that later tests do not pick it up.
    ClearSearchCreators();
}

TEST_F(WizardStepsTest, CategoryListPromptIsTheEntrysNameUnlessItIsItsParents) {
    CountingFacade facade;
    facade.count = 0;
    SetSubResultSearchCreator([](const GeoResultPtr& parent, const std::wstring& name, int level) {
        return testsupport::MakeListedSearch(parent, name, level);
    });
    // The entry is "Museums" in both rounds. Under the parent "Bergen" the names differ and the
    // prompt becomes "Museums:". Under the parent "Museums" they are equal, so the prompt falls
    // back to text 1000, shown as "T1000".
    for (const char* parent : {"Bergen", "Museums"}) {
        Restart();
        seenBoxes.clear();
        SearchDialogData data;
        data.lines[0].text = CGUIString(parent);
        data.lines[1].text = CGUIString("Museums");
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchDialogData>>();
        formatter->Push(data);
        nextDialogFormatter = std::move(formatter);
        Wizard(939, 4, {52, 131, 124, 50, 51});
        Back(939);
        ASSERT_EQ(seenBoxes.size(), 1u);
        EXPECT_EQ(seenBoxes[0].title, std::string(parent) == "Bergen" ? L"Museums:" : L"T1000");
    }
    ClearSearchCreators();
}

TEST_F(WizardStepsTest, ToggleSwapsThePresentationsAndTheirIcons) {
    CZorvatSearchDialogBase* wizard = SearchDialog(894, 3);
    for (int32_t id : {80, 81}) new CGUIImage(0, 0, Px(20), Px(20), wizard, id, false);
    auto* panel = new CGUICompositeObject(0, 0, Px(200), Px(100), wizard, 82);
    for (int32_t id : {83, 84}) new CGUICompositeObject(0, 0, Px(200), Px(100), panel, id);
    Button(*wizard, 85);
    // The order of the writes is the layout the command reads, including the unused number between
    // the icons and the wizard. Leaving one out would shift each value after it. The version is a
    // parameter so that the same layout can also be sent with a number the command refuses.
    auto stream = [](int32_t version) {
        return testsupport::GuiCommandElementDesc{74, [version](testsupport::GuiStreamWriter& out) {
                                                      out.Int(version, "Version").Int(80, "Icon1").Int(81, "Icon2");
                                                      out.Int(0, "Unused").Int(894, "Wizard").Int(82, "Panel");
                                                      out.Int(83, "View3").Int(84, "View4").Int(85, "Top");
                                                  }};
    };
    CGUICommand* toggle = Stream(stream(1));
    ASSERT_NE(dynamic_cast<CZorvatToggleWizardBtnCommand*>(toggle), nullptr);
    auto image = [this](int32_t id) { return dynamic_cast<CGUIImage*>(root->GetObjectByID(id))->GetImage(); };
    // From mode 3 the toggle goes to 4, shows view 84 instead of 83 and gives the icons 474 and
    // 475. The second call has to undo each of these, which leaves the two images exchanged.
    toggle->Do();
    EXPECT_EQ(wizard->GetSearchState(), 4);
    EXPECT_EQ(image(80), 474);
    EXPECT_EQ(image(81), 475);
    EXPECT_TRUE(Visible(84));
    EXPECT_FALSE(Visible(83));
    toggle->Do();
    EXPECT_EQ(wizard->GetSearchState(), 3);
    EXPECT_EQ(image(80), 475);
    EXPECT_EQ(image(81), 474);
    EXPECT_TRUE(Visible(83));
    EXPECT_FALSE(Visible(84));
    // In another mode only the panel goes.
    wizard->SetSearchState(6);
    EXPECT_NO_THROW(toggle->Do());
    EXPECT_FALSE(Visible(82));
    EXPECT_EQ(wizard->GetSearchState(), 6);
    errors.Clear();
    // Apart from the version this is the stream accepted above, so the number 2 alone causes the
    // refusal.
    EXPECT_THROW(Stream(stream(2)), CGUIException);
    EXPECT_TRUE(Logged(
        "CZorvatToggleWizardBtnCommand::ReadFromStream: Incompatible class version! Current version is 1, read version "
        "is 2.\n"));
}

}  // namespace
