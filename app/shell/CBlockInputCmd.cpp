#include "app/shell/CBlockInputCmd.h"

#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"

void CBlockInputCmd::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    if (followUp_) handler->AddCommand(followUp_);
    // Otherwise every confirmation would leave one more idle command until exit.
    CGUICommand* self = this;
    handler->RemoveCommand(self);
}
