#include "app/dialogs/commands/CNavQuitProgramCommand.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/ClassVersion.h"

void CNavQuitProgramCommand::ReadFromStream() {
    CheckClassVersionWithText("CNavQuitProgramCommand::ReadFromStream: Incompatible class version! Current version is ",
                              ReadControlInt());
}

void CNavQuitProgramCommand::Do() {
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
    if (CGUI* root = CGUI::GetInstance()) root->Quit();
}
