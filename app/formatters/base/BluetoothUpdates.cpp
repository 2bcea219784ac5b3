#include "app/formatters/base/BluetoothUpdates.h"

#include "gui/framework/CGUICommandHandler.h"

void CBluetoothIconUpdateCmd::Do() {
    TServiceUpdateCmd::Do();
    if (!IsRegistered()) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(GetFiller());
}
