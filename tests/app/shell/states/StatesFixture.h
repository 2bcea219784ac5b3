/*
 * Gives each test an empty dialog-state stack and one log of what the states do. SetUp fills the
 * two switch slots and the map state slot with objects that write to the log; a test then pushes a
 * state, runs the command queue and reads Types() or Switches(). The stack, the take-over state
 * and the slots are static, so ResetStates runs both before and after each test.
 */
#pragma once
// What the dialog-state tests share: the shell fixture with a fresh stack, switch commands
// that log their arguments and, like the device's, queue their follow-up to run once,
// and a map state (type 3) that logs its steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/app/shell/CommandLog.h"
#include "tests/app/shell/ShellFixture.h"

namespace statestest {

// Logs its steps, then does what the generic state does.
class LoggingState : public CDialogState {
public:
    LoggingState(std::vector<std::string>& log, int32_t type, int32_t dialogId)
        : CDialogState(type, dialogId), log_(log) {}
    bool HandOver() override { return Step("hand over", [this] { return CDialogState::HandOver(); }); }
    bool Show() override { return Step("show", [this] { return CDialogState::Show(); }); }
    bool Enter() override { return Step("enter", [this] { return CDialogState::Enter(); }); }

private:
    template <class Base>
    bool Step(const char* name, Base base) {
        // The entry, "enter 3" for example, is written before the base step runs, so whatever that
        // step logs comes after it.
        log_.push_back(std::string(name) + " " + std::to_string(GetType()));
        return base();
    }
    // A reference into the fixture: states must be gone before the log is, and TearDown releases
    // the stack in time.
    std::vector<std::string>& log_;
};

class StatesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResetStates();
        for (auto* slot : {&upper::editionSwitchCommand, &upper::zorvatSwitchDialogCommand}) {
            // The prefix tells which of the two slots was used. It is local to the loop and so
            // captured by value; an entry reads "direct switch 4,30,40,none,check".
            const std::string via = slot == &upper::editionSwitchCommand ? "edition " : "direct ";
            slot->Fill([this, via](int32_t first, int32_t type, int32_t dialog, CGUICommand* followUp, bool check) {
                return new testsupport::LoggedCmd(
                    log, via + testsupport::SwitchEntry(first, type, dialog, followUp != nullptr, check), followUp);
            });
        }
        upper::mapDialogState.Fill(
            [this](int32_t type, int32_t dialog) { return new LoggingState(log, type, dialog); });
    }
    void TearDown() override {
        ResetStates();
        ShellTest::TearDown();
    }
    static void ResetStates() {
        CDialogStateStack::ReleaseInstance();
        CDialogState::ResetTakeOverForTesting();
        testsupport::ClearShellSwitchSlots();
    }

    static CDialogStateStack& Stack() { return *CDialogStateStack::GetInstance(); }
    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static bool InputBlocked() { return CGUIEventHandler::GetInstance()->IsInputBlocked(); }
    static bool RunQueue() { return testsupport::RunCommandQueue(); }
    static CountedPtr<CDialogState> At(uint32_t position) {
        CountedPtr<CDialogState> state;
        // The success result is dropped, so callers have to keep the position below GetSize(), as
        // Types() does.
        static_cast<void>(Stack().GetStateAt(position, state));
        return state;
    }
    // Types from the bottom up.
    static std::vector<int32_t> Types() {
        std::vector<int32_t> types;
        // After Enter(3, 1) and Enter(4, 226) the list is 8, 3, 4: the root of type 8 is there
        // without a push by the test.
        for (uint32_t i = 0; i < Stack().GetSize(); ++i) types.push_back(At(i)->GetType());
        return types;
    }
    // A push run to its end.
    void Enter(int32_t type, int32_t dialogId) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Stack().PushState(type, dialogId));
        ASSERT_TRUE(RunQueue());
    }

    // The switches that ran, in order.
    std::vector<std::string> Switches() const {
        std::vector<std::string> made;
        for (const std::string& entry : log) {
            // The counterpart of the filter in Commands(): the prefixes kept here are dropped
            // there.
            if (entry.rfind("edition ", 0) == 0 || entry.rfind("direct ", 0) == 0) made.push_back(entry);
        }
        return made;
    }

    std::vector<std::string> log;
};

}  // namespace statestest
