#include "app/shell/routing/QueuedCommands.h"

#include "app/shell/UpperClasses.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"

void QueueCommand(CGUICommand* command) {
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

void QueueAdjustMapView(int32_t mode) {
    if (upper::adjustMapViewCmd.IsFilled()) QueueCommand(upper::adjustMapViewCmd.Create(mode));
}

