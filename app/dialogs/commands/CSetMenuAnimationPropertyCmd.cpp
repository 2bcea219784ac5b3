#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"

#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIProperties.h"

void CSetMenuAnimationPropertyCmd::Do() {
    CGUIProperties::GetInstance()->SetGlobalIntegerProperty(kMenuAnimationProperty, menuAnimation_ ? 1 : 0);
    CGUICommand* self = this;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(self);
}
