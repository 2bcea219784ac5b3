#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

// The back buttons of the device dialogs.
constexpr std::array<int32_t, 7> kDeviceBackTriggers = {321, 447, 693, 718, 793, 1032, 1089};

}  // namespace

ZorvatSwitchDialogCommand::ZorvatSwitchDialogCommand(const int32_t& fromDialogId, const int32_t& targetDialogId,
                                                     const int32_t& triggerObjectId, CGUICommand* followUp,
                                                     bool checkFlag)
    : CNavSwitchDialogCommand(fromDialogId, targetDialogId, triggerObjectId, nullptr, checkFlag),
      ownFollowUp_(followUp) {}

void ZorvatSwitchDialogCommand::ReadFromStream() {
    ReadControlVersion("ZorvatSwitchDialogCommand::ReadFromStream");
    CNavSwitchDialogCommand::ReadFromStream();
}

void ZorvatSwitchDialogCommand::Do() {
    if (!BeginSwitch()) return;
    const SwitchToTable& table = ZorvatSwitchTargets();
    if (!table.Has(GetTargetDialogId())) {
        // Not a device dialog: the navigation table, with the follow-up as the base's own.
        SetFollowUp(std::exchange(ownFollowUp_, nullptr));
        SwitchByNavigationTable();
        return;
    }
    CGUICommand* created = CreateFrom(table);
    if (!created || !CGUICommandHandler::GetInstance()) {
        // The row's creator made nothing (logged by it): no switch will end the input block.
        animationsteps::QueueEnableInput();
        return;
    }
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    helper.ExecuteOnce(created);
    helper.ExecuteOnce(std::exchange(ownFollowUp_, nullptr));
}

bool ZorvatSwitchDialogCommand::PushDialogState() {
    if (std::find(kDeviceBackTriggers.begin(), kDeviceBackTriggers.end(), GetTriggerObjectId()) ==
        kDeviceBackTriggers.end()) {
        return CNavSwitchDialogCommand::PushDialogState();
    }
    // A state already on its way out has queued its own return.
    const int position = dialogstack::LowestPositionOfType(GetFromDialogId());
    const CountedPtr<CDialogState> state = dialogstack::StateAt(position);
    if (state && state->IsLeaving()) return true;
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack && stack->GoBack();
}
