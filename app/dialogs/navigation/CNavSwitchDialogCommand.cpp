/*
 * Carries out a dialog switch in one of two ways: by recording it on the dialog state stack, or by
 * queuing the command that a table gives for the target. BeginSwitch decides which and blocks
 * input; CreateFrom and QueueSwitch do the direct way. Each path that blocks input but starts
 * nothing to end the block queues the enabling itself.
 */
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"

#include <algorithm>
#include <array>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIProperties.h"

namespace {

constexpr int32_t kStackCheckProperty = 3;
constexpr int32_t kMapDialog = 3;
// The back buttons of the navigation dialogs.
constexpr std::array<int32_t, 11> kBackTriggers = {48, 54, 116, 130, 133, 135, 150, 412, 447, 470, 476};

}  // namespace

CNavSwitchDialogCommand::CNavSwitchDialogCommand(const int32_t& fromDialogId, const int32_t& targetDialogId,
                                                 const int32_t& triggerObjectId, CGUICommand* followUp,
                                                 bool checkFlag)
    : fromDialogId_(fromDialogId),
      triggerObjectId_(triggerObjectId),
      targetDialogId_(targetDialogId),
      checkFlag_(checkFlag),
      followUp_(followUp) {}

// The check flag and the follow-up are not in the stream and keep the values given at
// construction.
void CNavSwitchDialogCommand::ReadFromStream() {
    ReadControlVersion("CNavSwitchDialogCommand::ReadFromStream");
    fromDialogId_ = ReadControlInt();
    targetDialogId_ = ReadControlInt();
    triggerObjectId_ = ReadControlInt();
}

bool CNavSwitchDialogCommand::BeginSwitch() {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // Tested before the input block, so a switch turned away by the lock leaves the input state
    // untouched.
    if (stack && stack->IsSwitchLocked()) return false;
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    // With the check flag set and the property at 0 the move is only recorded; with the property
    // at 1, or without the flag, the caller goes on to switch.
    if (checkFlag_ && CGUIProperties::GetInstance()->GetGlobalIntegerProperty(kStackCheckProperty) == 0) {
        // A refused record starts no state machine, and so no end of the input block.
        if (!PushDialogState()) animationsteps::QueueEnableInput();
        // False after a successful record as well, since a direct switch on top of it would change
        // the dialog twice.
        return false;
    }
    return true;
}

CGUICommand* CNavSwitchDialogCommand::CreateFrom(const SwitchToTable& table) const {
    // The table takes the target first and the origin second, the reverse of this class's
    // constructor.
    CGUICommand* created = table.Create(targetDialogId_, fromDialogId_, triggerObjectId_);
    // Only the map switch's entering of the map state ends the lock: no switch, no lock.
    if (created && targetDialogId_ == kMapDialog) {
        // From now on BeginSwitch returns false for further switch commands until the lock is
        // lifted.
        if (const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) stack->SetSwitchLock(true);
    }
    return created;
}

// An unknown target is logged but not fatal: the follow-up is still queued and the input given
// back. The two arguments are separate because a target can have a row and still yield no command.
void CNavSwitchDialogCommand::QueueSwitch(CGUICommand* created, bool known) {
    if (!known) animationsteps::LogError("CNavSwitchDialogCommand::Do: Unknown dialog to switch to.\n");
    CGeneralHelper::GetInstance().ExecuteOnce(created);
    QueueCommand(followUp_);
    // No switch-to command, no dialog state entered: nothing else gives the input back.
    if (!created) animationsteps::QueueEnableInput();
}

void CNavSwitchDialogCommand::Do() {
    if (BeginSwitch()) SwitchByNavigationTable();
}

void CNavSwitchDialogCommand::SwitchByNavigationTable() {
    const SwitchToTable& table = NavSwitchTargets();
    QueueSwitch(CreateFrom(table), table.Has(targetDialogId_));
}

bool CNavSwitchDialogCommand::PushDialogState() {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (!stack) return false;
    // Trigger 54 is in the list and goes back, whatever the target is; trigger 415 is not, and
    // pushes a state for the target.
    if (std::find(kBackTriggers.begin(), kBackTriggers.end(), triggerObjectId_) != kBackTriggers.end()) {
        return stack->GoBack();
    }
    return stack->PushState(targetDialogId_, triggerObjectId_);
}
