/*
 * Runs the popup handler command on popup 304 and reads its effect from two places: the commands
 * now attached to the buttons, and the commands newly waiting in the handler. Handle() takes a
 * snapshot of the waiting queue before each run, and Added() names what is not in that snapshot,
 * so a result belongs to the latest Handle() call. Wiring() follows a button's command through its
 * follow-ups and turns the chain into text. Errors inside Do() are expected as log lines, whereas
 * a wrong stream version is expected to throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"
#include "app/dialogs/commands/CNavReportSelectionOfInfoPopupCommand.h"
#include "app/dialogs/fillers/CInfoPopupHeaderFillerCmd.h"
#include "app/dialogs/navigation/CNavHandleInfoPopupCmd.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "foundation/errors/CGUIException.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"

namespace {

using searchcommands::SearchCommandsTest;
using searchfill::Made;

class InfoPopupHandlerTest : public SearchCommandsTest {
protected:
    // The popup 304 with its cyclic header (entries), its arrows with their commands, and the
    // close, cancel and select buttons.
    CGUICompositeObject* Popup(int entries) {
        // This comes first because the lookup of popup 304 below depends on the tree it builds.
        CNavHorizontalCyclicControl* cyclic = Cyclic(entries);
        auto* popup = dynamic_cast<CGUICompositeObject*>(root->GetObjectByID(304));
        for (int32_t arrow : {383, 384}) {
            auto* button = dynamic_cast<CGUIButton*>(cyclic->GetObjectByID(arrow));
            button->SetCommand(new CNavHandleHorizontalCyclicCommands(arrow == 383 ? 1 : 2));
        }
        for (int32_t id : {386, 3, 385}) Button(*popup, id);
        return popup;
    }
    void Handle(int32_t action, int32_t searchMode) {
        Mark();
        before_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        (new CNavHandleInfoPopupCmd(304, 894, 2, action, searchMode, -1))->Do();
    }
    // The commands the handler queued, by kind; " once" marks one queued for a single run.
    Strings Added() const {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            // Commands are told apart by address, so one still waiting from an earlier Handle() is
            // not reported twice.
            if (std::find(before_.begin(), before_.end(), command) != before_.end()) continue;
            std::string name = "other";
            // The checks are not exclusive: a later match replaces an earlier name, and a command
            // that matches none stays "other".
            if (dynamic_cast<CStopFillerUpdatesCmd*>(command)) name = "stop fillers";
            if (dynamic_cast<NavigationManagement::CRegisterToCurSearchCmd*>(command)) name = "register";
            if (auto* header = dynamic_cast<CInfoPopupHeaderFillerCmd*>(command)) {
                name = "header " + std::to_string(header->GetMode());
            }
            if (auto* select = dynamic_cast<CSetSelectedResultIdCmd*>(command)) {
                name = "select " + std::to_string(select->GetResultId());
            }
            if (dynamic_cast<CCommitSearchSelectionCmd*>(command)) name = "commit selection";
            if (auto* made = dynamic_cast<Made*>(command)) name = made->description;
            // Only descriptions of dialog switches are taken over; other texts from Describe()
            // leave the name found so far.
            if (std::string described = searchfill::Describe(command); described.rfind("nav ", 0) == 0) {
                name = described;
            }
            if (command->IsMarkedForDeletion()) name += " once";
            names.push_back(name);
        }
        return names;
    }
    bool ArrowResumes(int32_t arrow) const {
        auto* button = dynamic_cast<CGUIButton*>(root->GetObjectByID(arrow));
        // An arrow with no command, or with one of another type, counts as not resuming.
        auto* command = dynamic_cast<CNavHandleHorizontalCyclicCommands*>(button->GetCommand());
        return command != nullptr && command->GetResumeSearch();
    }
    // The button's command: its destroy command's follow-up handler, as "<action> <mode>".
    std::string Wiring(int32_t id) const {
        auto* button = dynamic_cast<CGUIButton*>(root->GetObjectByID(id));
        CGUICommand* command = button ? button->GetCommand() : nullptr;
        std::string text;
        // The select button has one more command around the destroy command. It is noted and
        // unwrapped, so button 385 reads "report destroy 304 -> 1 1".
        if (auto* report = dynamic_cast<CNavReportSelectionOfInfoPopupCommand*>(command)) {
            text = "report ";
            command = report->GetFollowUp();
        }
        auto* destroy = dynamic_cast<CNavDestroyPopupCmd*>(command);
        auto* handler = destroy ? dynamic_cast<CNavHandleInfoPopupCmd*>(destroy->GetFollowUp()) : nullptr;
        if (handler == nullptr) return text + "<none>";
        return text + "destroy " + std::to_string(destroy->GetPopupDialogId()) + " -> " +
               std::to_string(handler->GetAction()) + " " + std::to_string(handler->GetSearchMode());
    }

    // The waiting commands as they were before the latest run. The pointers are compared and not
    // followed, so they need not stay valid.
    std::vector<CGUICommand*> before_;
};

TEST_F(InfoPopupHandlerTest, InitialisingWiresTheButtonsAndStartsTheHeader) {
    Popup(2);
    Handle(CNavHandleInfoPopupCmd::kInitialise, 1);
    EXPECT_TRUE(ArrowResumes(383));
    EXPECT_TRUE(ArrowResumes(384));
    // Close and cancel are wired alike. The last number is the search mode given to Handle(),
    // which the follow-up handler must carry on.
    EXPECT_EQ(Wiring(386), "destroy 304 -> 3 1");
    EXPECT_EQ(Wiring(3), "destroy 304 -> 3 1");
    EXPECT_EQ(Wiring(385), "report destroy 304 -> 1 1");
    // Neither name ends in " once": in search mode 1 the header filler stays queued and keeps
    // running.
    EXPECT_EQ(Added(), (Strings{"register", "header 1"}));
    EXPECT_EQ(dynamic_cast<CNavHorizontalCyclicControl*>(root->GetObjectByID(338))->GetInfoMode(), 1);
    // Other search modes: no resuming, one header run.
    for (const auto& [mode, internal] : {std::pair{2, 5}, std::pair{3, 7}, std::pair{4, 6}}) {
        // The same popup is initialised again, so the arrows still resume from the run before, and
        // the handler has to switch that off.
        Handle(CNavHandleInfoPopupCmd::kInitialise, mode);
        EXPECT_FALSE(ArrowResumes(383));
        EXPECT_FALSE(ArrowResumes(384));
        // The header uses its own numbering, not the search mode: mode 3 gives "header 7 once".
        EXPECT_EQ(Added(), (Strings{"header " + std::to_string(internal) + " once"}));
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(InfoPopupHandlerTest, UnknownSearchModeOrMissingObjectsAreOnlyLogged) {
    Popup(1);
    // The modes used above are 1 to 4, so 5 is unknown. Two lines are expected, first the cause
    // and then the general one, and nothing is thrown out of Do().
    Handle(CNavHandleInfoPopupCmd::kInitialise, 5);
    EXPECT_TRUE(Logged("CNavHandleInfoPopupCmd::Do: Unknown search mode.\n"));
    EXPECT_TRUE(Logged("CNavHandleInfoPopupCmd::Do: An exception occurred.\n"));
    EXPECT_TRUE(Added().empty());
    errors.Clear();
    CGUIObject* close = root->GetObjectByID(386);
    // Taken out of its parent before it is deleted, so the handler's lookup of 386 finds nothing.
    close->GetParent()->RemoveObject(close);
    delete close;
    Handle(CNavHandleInfoPopupCmd::kInitialise, 1);
    EXPECT_TRUE(Logged("CNavHandleInfoPopupCmd::Do: Pointer to 'close' button is NULL.\n"));
    EXPECT_TRUE(Logged("CNavHandleInfoPopupCmd::Do: An exception occurred.\n"));
}

TEST_F(InfoPopupHandlerTest, SelectingWithoutAnEntryOnlyStopsTheFillers) {
    Popup(0);
    // With no entries there is no result to select, so neither a commit nor a switch may be
    // queued.
    Handle(CNavHandleInfoPopupCmd::kSelectAndSwitch, 1);
    EXPECT_EQ(Added(), (Strings{"stop fillers"}));
    EXPECT_TRUE(errors.Errors().empty());
    Restart();
    Popup(3);
    Dialog(894);
    Handle(CNavHandleInfoPopupCmd::kSelectAndSwitch, 2);
    // The order counts: the result is selected before the selection is committed, and the switch
    // comes last. There is no "stop fillers" here, because that belongs to search mode 1.
    EXPECT_EQ(Added(), (Strings{"select 1", "commit selection", "nav -1>3 389 once"}));
}

TEST_F(InfoPopupHandlerTest, TakingAndClosingGoToTheEditingListOfTheDialogBelow) {
    Popup(1);
    CGUICompositeObject* dialog = Dialog(894);
    CNavComplexList* country = List(*dialog, 52);
    CNavComplexList* street = List(*dialog, 49);
    // The two lists get different commit commands, so the name in the queue tells which list was
    // chosen.
    country->SetCommitCommand(new Made("commit 52"));
    street->SetCommitCommand(new Made("commit 49"));
    // The focus decides which list counts as the one being edited, so "commit 49" is expected
    // below and "commit 52" is not.
    ASSERT_TRUE(street->RequestFocus());
    Handle(CNavHandleInfoPopupCmd::kTake, 1);
    // The list's own commit: the selection of its header, then its command.
    EXPECT_EQ(Added(), (Strings{"stop fillers", "commit selection", "commit 49"}));
    // Requested again so that closing starts from the same state as taking did.
    ASSERT_TRUE(street->RequestFocus());
    Handle(CNavHandleInfoPopupCmd::kClose, 1);
    EXPECT_TRUE(HasFocus(street));
    // Closing gives the focus back but commits nothing.
    EXPECT_EQ(Added(), (Strings{"stop fillers"}));
    // Only search mode 1 hands back.
    Handle(CNavHandleInfoPopupCmd::kTake, 3);
    EXPECT_TRUE(Added().empty());
    // Without the dialog below.
    Handle(CNavHandleInfoPopupCmd::kClose, 1);
    EXPECT_TRUE(errors.Errors().empty());
    // Cleared so that the message below can come only from the run with dialog 777, which was not
    // created.
    errors.Clear();
    (new CNavHandleInfoPopupCmd(304, 777, 2, CNavHandleInfoPopupCmd::kClose, 1, -1))->Do();
    EXPECT_TRUE(Logged("CNavHandleInfoPopupCmd::Do: Pointer to dialog is NULL.\n"));
}

TEST_F(InfoPopupHandlerTest, StreamCarriesFiveFieldsAndItsOwnVersionText) {
    auto element = [](int32_t version) {
        // The version is captured by value because the writer runs after this outer lambda has
        // returned. The fields must be written in the order in which they are read.
        return testsupport::GuiCommandElementDesc{42, [version](testsupport::GuiStreamWriter& out) {
                                                      out.Int(version, "Version").Int(304, "Popup").Int(894, "Dialog");
                                                      out.Int(2, "Fade").Int(1, "Action").Int(3, "SearchMode");
                                                  }};
    };
    auto* handler = dynamic_cast<CNavHandleInfoPopupCmd*>(Stream(element(1)));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetPopupDialogId(), 304);
    EXPECT_EQ(handler->GetDialogObjectId(), 894);
    EXPECT_EQ(handler->GetFadeObjectId(), 2);
    EXPECT_EQ(handler->GetAction(), 1);
    EXPECT_EQ(handler->GetSearchMode(), 3);
    // The start index is not in the stream, so -1 is the value the command has without one.
    EXPECT_EQ(handler->GetStartIndex(), -1);
    errors.Clear();
    // Version 2 is the first one above the current version, and unlike an error in Do() it reaches
    // the caller.
    EXPECT_THROW(Stream(element(2)), CGUIException);
    EXPECT_TRUE(Logged(
        "CNavHandleInfoPopupCmd::ReadFromStream: Incompatible class version. Current version is 1, read version is "
        "2.\n"));
}

}  // namespace
