/*
 * Hands a command to the command handler, if both of them exist.
 */
#include "app/shell/QueueCommand.h"

#include "gui/framework/CGUICommandHandler.h"

void QueueCommand(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}
