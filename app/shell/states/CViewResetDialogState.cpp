/*
 * Queues a TMC command on hand-over and spreads entering over two calls, with a pending flag
 * telling them apart.
 */
#include "app/shell/states/CViewResetDialogState.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/StateSupport.h"

bool CViewResetDialogState::HandOver() {
    // A missing next state also counts as not being type 3, so the command is queued then too.
    if (!dialogstates::IsType(GetNextState(this), 3)) QueueCommand(upper::applyTmcChangesCmd.Create());
    return CDialogState::HandOver();
}

bool CViewResetDialogState::Enter() {
    if (!enterPending_) {
        enterPending_ = true;
        static_cast<void>(Queue(Self(), kEnterCommand));
        return true;
    }
    // Cleared on the second pass, so that a later entry again takes two passes.
    enterPending_ = false;
    return CDialogState::Enter();
}
