/*
 * Without a command handler the call leaves the command untouched.
 */
#include "app/shell/CommandRemoval.h"

#include "gui/framework/CGUICommandHandler.h"

void RemoveFromCommandHandler(CGUICommand* command) {
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command);
}
