/*
 * Posts the held command on each run; without a command or handler nothing happens.
 */
#include "app/dialogs/commands/CQueueCommandCmd.h"

#include "gui/framework/CGUICommandHandler.h"

void CQueueCommandCmd::Do() {
    if (command_ == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) static_cast<void>(handler->AddCommand(command_));
}
