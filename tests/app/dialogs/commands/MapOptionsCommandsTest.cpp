/*
 * Checks which commands the map options buttons and some related dialog commands leave in the
 * queue. The popups themselves are not opened: each waiting command is turned into a short text
 * that tells its target and its follow-up, and the texts are compared. Mark remembers what is
 * waiting, the command runs, and Fresh returns the texts of what came on top. The dialogs are
 * registered for each test, and the settings handler is replaced by a stub that shows the
 * arguments it was made with.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/commands/CIssueMP3PlayerCmd.h"
#include "app/dialogs/commands/CNavDeleteRouteCmd.h"
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CNavHandleMapOptionsCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CRouteNameSearchCmd.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/GpsPopupHandlers.h"
#include "app/formatters/device/CLaunchMediaPlayerCmd.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "app/formatters/search/InfoProviderSearch.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/fillers/RoutePlanningFixture.h"

namespace {

using OptionStrings = std::vector<std::string>;

// The waiting commands of this Part's kinds, by name.
std::string OptionKind(CGUICommand* command) {
    // A popup load is written as dialog id, parent object, fade rectangle, an optional "keyboard"
    // and the command that follows it. Button 6, for example, gives "load 118 149 2 keyboard ->
    // store route".
    if (auto* load = dynamic_cast<CNavLoadPopupCmd*>(command)) {
        std::string text = "load " + std::to_string(load->GetPopupDialogId()) + " " +
                           std::to_string(load->GetParentObjectId()) + " " +
                           std::to_string(load->GetFadeRectangleId()) + (load->LoadsKeyboard() ? " keyboard" : "");
        CGUICommand* handler = load->GetFollowUp();
        // The known handlers are told apart by type. Whatever else follows goes to Describe, which
        // is how the settings stub shows up with its own text.
        if (auto* save = dynamic_cast<CNavHandleSaveTargetPopupCmd*>(handler)) {
            text += " -> save target " + std::to_string(save->GetKind()) + (save->StoresRouteStop() ? " plan" : "");
        } else if (dynamic_cast<CNavHandleStoreRoutePopupCmd*>(handler)) {
            text += " -> store route";
        } else if (dynamic_cast<CNavHandleGPSPopupCmd*>(handler)) {
            text += " -> gps";
        } else if (handler != nullptr) {
            text += " -> " + routeplanningtest::Describe(handler);
        }
        return text;
    }
    if (dynamic_cast<CCheckSimulationFillerCmd*>(command)) return "simulation check";
    if (dynamic_cast<CSkipNextRoutePointCmd*>(command)) return "skip stop";
    if (dynamic_cast<CDeleteSelectedRouteCmd*>(command)) return "delete route";
    if (dynamic_cast<CLaunchMediaPlayerCmd*>(command)) return "media player";
    if (dynamic_cast<CInfoProviderSearchCmd*>(command)) return "info search";
    // Other kinds get no name, and Fresh leaves them out, so a test does not fail over commands it
    // is not about.
    return "";
}

// Adds the dialogs and the settings stub to the route planning fixture, along with the means to
// see only the newly queued commands.
class MapOptionsCommandsTest : public routeplanningtest::RoutePlanningTest {
protected:
    void SetUp() override {
        RoutePlanningTest::SetUp();
        RegisterDialogs();
        // The stub's name carries the three arguments, so the text "settings 11 3 0" proves with
        // which values the handler was requested.
        upper::navHandleSettingsPopupCmdFor.Fill([this](int32_t a, int32_t b, int32_t c) -> CGUICommand* {
            return new routeplanningtest::StubCommand("settings " + std::to_string(a) + " " + std::to_string(b) + " " +
                                                      std::to_string(c));
        });
        // Cleared last, so that messages from registering the dialogs cannot be mistaken for those
        // of the command under test.
        errors.Clear();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the stub and the dialogs go before the base
        // fixture they were built on.
        upper::navHandleSettingsPopupCmdFor.Clear();
        UnregisterDialogs();
        RoutePlanningTest::TearDown();
    }
    // Buttons can be pressed one after the other without processing the queue, as each press sets
    // its own mark and earlier commands are filtered out.
    OptionStrings Press(int32_t button) {
        Mark();
        (new CNavHandleMapOptionsCmd(button))->Do();
        return Fresh();
    }
    // Only addresses are kept. The queue must not be processed between Mark and Fresh, as a new
    // command could then get the address of a deleted one and be taken for an old one.
    void Mark() { before_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting); }
    // Does not move the mark, so a second call returns the earlier findings again together with
    // newer ones.
    OptionStrings Fresh() const {
        OptionStrings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before_.begin(), before_.end(), command) != before_.end()) continue;
            if (std::string name = OptionKind(command); !name.empty()) names.push_back(name);
        }
        return names;
    }
    bool Logged(const std::string& message) const {
        const auto logged = errors.Errors();
        return std::find(logged.begin(), logged.end(), message) != logged.end();
    }
    // The kind is the only thing that differs between these targets; it decides whether saving a
    // target counts the plan as well.
    static ITargetPtr Target(int kind) {
        return quor::MakeIntfPtr<ITarget>(
            quor::RefCntPtr<routeplanningtest::StopTarget>(new routeplanningtest::StopTarget(L"T", L"", kind)));
    }

private:
    std::vector<CGUICommand*> before_;
};

// Buttons 2, 3 and 6 load a popup over object 149 with fade rectangle 2, while 5 and 8 queue a
// command directly. Buttons 4, 9 and 0 queue none of the known kinds and log nothing.
TEST_F(MapOptionsCommandsTest, EachButtonOpensItsPopupOrQueuesItsCommand) {
    EXPECT_EQ(Press(2), (OptionStrings{"load 119 149 2 -> settings 11 3 0"}));
    EXPECT_EQ(Press(3), (OptionStrings{"load 124 149 2 -> gps"}));
    EXPECT_EQ(Press(5), (OptionStrings{"simulation check"}));
    EXPECT_EQ(Press(6), (OptionStrings{"load 118 149 2 keyboard -> store route"}));
    EXPECT_EQ(Press(8), (OptionStrings{"skip stop"}));
    for (int32_t nothing : {4, 9, 0}) EXPECT_TRUE(Press(nothing).empty()) << nothing;
    EXPECT_TRUE(errors.Errors().empty());
}

// One target of kind 1 is enough, wherever it stands: in the second plan it follows one of kind 3.
// An empty plan or one with kinds 3 and 2 gives no "plan" mark.
TEST_F(MapOptionsCommandsTest, SaveTargetMarksAPlanWithATargetOfKindOne) {
    UsePlan({});
    EXPECT_EQ(Press(7), (OptionStrings{"load 111 149 2 keyboard -> save target 3"}));
    UsePlan({Target(3), Target(1), Target(1)});
    EXPECT_EQ(Press(7), (OptionStrings{"load 111 149 2 keyboard -> save target 3 plan"}));
    UsePlan({Target(3), Target(2)});
    EXPECT_EQ(Press(7), (OptionStrings{"load 111 149 2 keyboard -> save target 3"}));
}

// The search runs for each text, but the shared filler is queued only at a length of exactly one:
// "a" and "b" queue it, "ab" does not.
TEST_F(MapOptionsCommandsTest, RouteNameSearchLooksTheTextUpAndQueuesTheSharedFillerAtTheMinimumLength) {
    CGUICommand* shared = probe.Make("shared");
    auto* search = new CRouteNameSearchCmd(10);
    search->SetSharedDialogFiller(shared);
    search->SetListObjectID(67);
    for (const char* text : {"a", "ab", "b"}) {
        SCOPED_TRACE(text);
        // Empties the queue first. Otherwise the filler queued for "a" would still be waiting when
        // "ab" is checked.
        Handler().Process();
        Mark();
        search->SetSearchText(CGUIString(text));
        search->Do();
        EXPECT_EQ(Fresh(), (OptionStrings{"info search"}));
        const auto waiting = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        // The filler is looked up by its address, since it has no name in OptionKind and so does
        // not appear in Fresh.
        const bool queued = std::find(waiting.begin(), waiting.end(), shared) != waiting.end();
        EXPECT_EQ(queued, std::string(text).size() == 1);
    }
    // Takes the probe's command out of the search command again, so that no pointer to it stays
    // behind after the test.
    search->SetSharedDialogFiller(nullptr);
}

// Two stages are tested: with no dialog each command logs a failure and queues nothing, and with a
// dialog of the right id the commands go through. The mark from the start holds for both stages.
TEST_F(MapOptionsCommandsTest, DialogCommandsNeedTheirDialog) {
    // The load-route dialog and the search dialog are missing.
    Mark();
    (new CNavDeleteRouteCmd())->Do();
    (new CNavExecSearchDiaFillerCmd(913))->Do();
    EXPECT_TRUE(Fresh().empty());
    EXPECT_TRUE(Logged("CNavDeleteRouteCmd::Do: Did not find the 'load route' dialog pointer.\n"));
    EXPECT_TRUE(Logged("CNavDeleteRouteCmd::Do: Caught an exception. Something bad happened.\n"));
    bool named = false;
    // Only the part with the object handle is looked for, so the rest of that message may change
    // without breaking the test.
    for (const std::string& error : errors.Errors()) {
        named = named || error.find("dialog with object handle 913") != std::string::npos;
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(Logged("CNavExecSearchDiaFillerCmd::Do: Caught an exception.\n"));
    // A dialog without a filler: nothing.
    errors.Clear();
    // Plain objects with the right ids are enough as dialogs here. They are handed to the root as
    // their parent, so the test keeps no pointer to them.
    new CGUICompositeObject(0, 0, 10, 10, root.get(), 913);
    new CGUICompositeObject(0, 0, 10, 10, root.get(), CNavDeleteRouteCmd::kLoadRouteDialog);
    (new CNavExecSearchDiaFillerCmd(913))->Do();
    EXPECT_TRUE(errors.Errors().empty());
    (new CNavDeleteRouteCmd())->Do();
    (new CIssueMP3PlayerCmd())->Do();
    // The search dialog without a filler adds nothing, so only the other two commands appear, in
    // the order they were run.
    EXPECT_EQ(Fresh(), (OptionStrings{"delete route", "media player"}));
}

}  // namespace
