#include "app/shell/CBlockInputCmd.h"

#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"

void CBlockInputCmd::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler && followUp_) handler->AddCommand(followUp_);
    // Otherwise every confirmation would leave one more idle command until exit.
    RemoveFromCommandHandler(this);
}
