/*
 * Clears the pointer before removing itself, so another run would remove only this command.
 */
#include "app/formatters/search/CRemoveCommandCmd.h"

#include "app/shell/CommandRemoval.h"

void CRemoveCommandCmd::Do() {
    if (command_ != nullptr) RemoveFromCommandHandler(command_);
    command_ = nullptr;
    RemoveFromCommandHandler(this);
}
