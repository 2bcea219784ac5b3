/*
 * Adapts the target input steps to stored targets by replacing the hook that picks the target and
 * queueing a search mode on the way forward. HandOver queues the mode before it calls the base
 * class, which in turn calls PrepareHandOver, so the mode command goes in ahead of the
 * stored-target command.
 */
#include "app/shell/states/CStoredTargetDialogState.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"

namespace {

constexpr int32_t kStoredTargetsType = 0;
constexpr int32_t kRecentTargetsType = 89;
constexpr int32_t kOwnShowDialog = 1111;


void QueueSearchMode(int32_t mode) { QueueCommand(upper::selectSearchModeCmd.Create(mode)); }

}  // namespace

void CStoredTargetDialogState::PrepareHandOver() {
    // Going from type 0 to the recent targets picks nothing yet, and type 89 queues no
    // stored-target command either.
    const bool towardsRecent =
        GetType() == kStoredTargetsType && dialogstates::IsType(GetNextState(this), kRecentTargetsType);
    if (towardsRecent || GetType() == kRecentTargetsType) return;
    QueueCommand(upper::selectStoredTargetCmd.Create());
}

bool CStoredTargetDialogState::HandOver() {
    if (dialogstates::IsForward()) {
        if (GetType() == kStoredTargetsType) {
            QueueSearchMode(1);
        } else if (GetType() == kRecentTargetsType) {
            CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
            // The mode is swapped: input mode 0 queues search mode 1, and 1 queues 0. Other
            // values, including the -1 used without a stack, queue nothing.
            const int32_t modeB = stack ? stack->GetTargetInputMode() : -1;
            if (modeB == 0) QueueSearchMode(1);
            if (modeB == 1) QueueSearchMode(0);
        }
    }
    return CTargetInputDialogState::HandOver();
}

bool CStoredTargetDialogState::Show() {
    // This dialog bypasses the target input's Show, and with it the search preparation done there.
    if (GetDialogId() == kOwnShowDialog) return CDialogState::Show();
    return CTargetInputDialogState::Show();
}

bool CStoredTargetDialogState::Enter() {
    if (dialogstates::IsForward()) {
        if (GetDialogId() == 993) QueueSearchMode(1);
        if (GetDialogId() == 994) QueueSearchMode(0);
    }
    return CTargetInputDialogState::Enter();
}
