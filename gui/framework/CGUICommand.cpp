#include "gui/framework/CGUICommand.h"

#include "gui/framework/CGUICommandHandler.h"

CGUICommand::CGUICommand(int32_t priority) : priority_(priority) {
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RegisterCommand(this);
}

CGUICommand::~CGUICommand() = default;
