#include "app/shell/CEnableInputCmd.h"

#include "gui/framework/CGUIEventHandler.h"

void CEnableInputCmd::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(false);
}
