/*
 * Joins the dialog-state fixture to the controller harness and fills the command slots, so that
 * what a state asks for ends up as text in the one shared log. SetUp works from the base outwards:
 * base fixture, map core, controller, language texts, and the slots last; TearDown takes the slots
 * away first. Commands write their entry when they run, so a test has to run the queue before it
 * reads Commands(), while the two search manager slots write theirs during the call.
 */
#pragma once
// The dialog state classes over the states fixture, with a controller over its fake core,
// the map control manager over a fake map core, numbered language texts ("T<id>"), and
// every command the states make through a slot logged by name and arguments when it runs.
// Message boxes log their text and buttons and keep their commands unrun.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/UpperClasses.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/states/CRootDialogState.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"
#include "tests/app/shell/states/StatesFixture.h"

namespace stateclassestest {

using testsupport::LoggedCmd;

// Turns each wide character into one char, so it suits only plain ASCII texts such as the numbered
// language lines.
inline std::string StateNarrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class StateClassesTest : public statestest::StatesTest, protected ControllerHarness {
protected:
    void SetUp() override {
        StatesTest::SetUp();
        mapCore = std::make_shared<maptest::FakeMapCore>();
        // The core is set through a static call and would outlive the test, so TearDown sets it
        // back to null.
        CMapControlManager::SetCore(mapCore);
        Start(device, Bodies());
        LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 600));
        CRootDialogState::ResetFirstEnterForTesting();
        FillSlots();
    }
    void TearDown() override {
        // The slots hold lambdas that capture this fixture, so they are emptied while it still
        // exists.
        ClearSlots();
        Stop();
        CMapControlManager::SetCore(nullptr);
        StatesTest::TearDown();
    }
    // Called from SetUp, when the derived object is complete, so a fixture can override it to
    // start the controller with other settings documents.
    virtual SettingsDocumentBodies Bodies() { return {}; }

    void FillSlots() {
        // These slots share one signature. The slot pointer is captured by value because the loop
        // variable is gone when the lambda runs; the value -3 gives an entry like
        // CInsertTargetIntoRouteCmd(-3).
        for (auto* slot :
             {&upper::insertTargetIntoRouteCmd, &upper::replaceRouteTargetCmd, &upper::selectSearchModeCmd}) {
            slot->Fill([this, slot](int32_t value) -> CGUICommand* {
                return new LoggedCmd(log, std::string(slot->ClassName()) + "(" + std::to_string(value) + ")");
            });
        }
        // No arguments here, so the entry is the bare class name.
        for (auto* slot :
             {&upper::useSelectedResultAsTargetCmd, &upper::selectStoredTargetCmd, &upper::selectLastTargetPlaceCmd,
              &upper::applyTmcChangesCmd, &upper::navQuitProgramCommand}) {
            slot->Fill([this, slot]() -> CGUICommand* { return new LoggedCmd(log, slot->ClassName()); });
        }
        // The follow-up goes into the logged command, so its own entry comes after this one in the
        // log.
        upper::deleteRoutePlanCmd.Fill([this](int32_t mode, CGUICommand* followUp) -> CGUICommand* {
            // Runs its follow-up: the user confirms.
            return new LoggedCmd(log, "CDeleteRoutePlanCmd(" + std::to_string(mode) + ")", followUp);
        });
        // The command passed as third argument does not show in the entry; the flag is written as
        // 0 or 1.
        upper::navOpenAnimatePopupCommandFor.Fill([this](int32_t popup, int32_t object, CGUICommand*, bool flag) {
            return new LoggedCmd(log, "CNavOpenAnimatePopupCommand(" + std::to_string(popup) + "," +
                                          std::to_string(object) + "," + std::to_string(flag) + ")");
        });
        upper::navHandleSettingsPopupCmdFor.Fill([this](int32_t a, int32_t b, int32_t c) -> CGUICommand* {
            auto* made = new LoggedCmd(log, "CNavHandleSettingsPopupCmd(" + std::to_string(a) + "," +
                                                std::to_string(b) + "," + std::to_string(c) + ")");
            // The pointer is noted as well as returned, so a test can identify the very command it
            // was given; the vector deletes nothing.
            held.push_back(made);
            return made;
        });
        upper::navLoadPopupCmdFor.Fill(
            [this](int32_t popup, int32_t object, int32_t parameter, bool flag, CGUICommand* command) -> CGUICommand* {
                // Only the presence of the inner command is logged, as the word command or none.
                return new LoggedCmd(log, "CNavLoadPopupCmd(" + std::to_string(popup) + "," + std::to_string(object) +
                                              "," + std::to_string(parameter) + "," + std::to_string(flag) + "," +
                                              (command != nullptr ? "command" : "none") + ")");
            });
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
            // Added for every request, null or not, so positions in boxCommands match the order of
            // the requests.
            boxCommands.push_back(request.followUp);
            std::string entry = "box " + StateNarrow(request.text) + "|" + StateNarrow(request.button);
            // Text T12 with the buttons T3 and T4 gives "box T12|T3|T4"; without a second button
            // the entry stops after T3.
            if (!request.secondButton.empty()) entry += "|" + StateNarrow(request.secondButton);
            return new LoggedCmd(log, entry);
        });
        // A plain call and not a command: the entry is written at once, ahead of commands that are
        // still queued.
        upper::searchManagerSetSearchDialogMode.Fill(
            [this](int32_t mode) { log.push_back("SetSearchDialogMode(" + std::to_string(mode) + ")"); });
        upper::searchManagerSelectTargetListSource.Fill([this](int32_t mode, const std::wstring& folder) {
            log.push_back("SelectTargetListSource(" + std::to_string(mode) + "," + StateNarrow(folder) + ")");
        });
    }
    static void ClearSlots() {
        upper::insertTargetIntoRouteCmd.Clear();
        upper::replaceRouteTargetCmd.Clear();
        upper::selectSearchModeCmd.Clear();
        upper::useSelectedResultAsTargetCmd.Clear();
        upper::selectStoredTargetCmd.Clear();
        upper::selectLastTargetPlaceCmd.Clear();
        upper::applyTmcChangesCmd.Clear();
        upper::navQuitProgramCommand.Clear();
        upper::deleteRoutePlanCmd.Clear();
        upper::navOpenAnimatePopupCommandFor.Clear();
        upper::navHandleSettingsPopupCmdFor.Clear();
        upper::navLoadPopupCmdFor.Clear();
        upper::messageBoxRequest.Clear();
        upper::searchManagerSetSearchDialogMode.Clear();
        upper::searchManagerSelectTargetListSource.Clear();
        // FillSlots leaves this slot and the next alone. Tests fill them with lambdas over their
        // own locals, so they must be emptied here too.
        upper::searchManagerGetSelectedResult.Clear();
        upper::searchManagerSetSelectedResult.Clear();
    }

    // The log's entries that are not transition steps or switches.
    std::vector<std::string> Commands() const {
        std::vector<std::string> made;
        for (const std::string& entry : log) {
            // rfind with position 0 can match only at the start, which makes these prefix tests.
            if (entry.rfind("edition ", 0) == 0 || entry.rfind("direct ", 0) == 0) continue;
            if (entry.rfind("show ", 0) == 0 || entry.rfind("enter ", 0) == 0 || entry.rfind("hand over", 0) == 0)
                continue;
            made.push_back(entry);
        }
        return made;
    }
    // A route plan of n targets for the controller.
    std::shared_ptr<shelltest::FakePlan> UsePlan(int targets) {
        auto plan = std::make_shared<shelltest::FakePlan>();
        // UsePlan(2) yields the targets Stop0 and Stop1. The returned plan is the object the
        // controller was given, so a test can inspect it afterwards.
        for (int i = 0; i < targets; ++i) plan->targets.push_back(MakeFakeTarget(L"T:9=Stop" + std::to_wstring(i)));
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
        return plan;
    }

    std::shared_ptr<maptest::FakeMapCore> mapCore;
    std::vector<CGUICommand*> boxCommands;
    std::vector<CGUICommand*> held;
};

}  // namespace stateclassestest
