/*
 * Runs a queued transition step against the stack as it stands at that moment, not as it stood
 * when the step was queued.
 */
#include "app/shell/states/CDialogStateCommands.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/states/CDialogStateStack.h"

void CDialogStateCmd::Do() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // Contains counts the pending state too, so a state can be shown and entered before it is
    // committed.
    if (stack && stack->Contains(state_.Get())) Run(*state_);
    RemoveFromCommandHandler(this);
}

void CDialogStateTrimCmd::Run(CDialogState& state) { static_cast<void>(dialogstack::RemoveAbove(&state)); }
