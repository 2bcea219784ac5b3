#include "app/shell/CStopFillerUpdatesCmd.h"

#include "app/shell/CFillerUpdateRegistry.h"
#include "gui/framework/CGUICommandHandler.h"

void CStopFillerUpdatesCmd::Do() {
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        registry->UnregisterByObjectId(objectId_);
    }
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        CGUICommand* self = this;
        handler->RemoveCommand(self);
    }
}
