/*
 * Hands ShowTaskbar the main window of the GUI singleton. An empty window handle goes instead when
 * the singleton is null or no CMyGUI. The stream supplies a version to check and no data.
 */
#include "app/dialogs/commands/CNavShowTaskbarCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/shell/CMyGUI.h"
#include "gui/framework/ClassVersion.h"

void CNavShowTaskbarCommand::ReadFromStream() {
    CheckClassVersionWithText("CNavShowTaskbarCommand::ReadFromStream: Incompatible class version! Current version is ",
                              ReadControlInt());
}

void CNavShowTaskbarCommand::Do() {
    auto* root = dynamic_cast<CMyGUI*>(CGUI::GetInstance());
    ShowTaskbar(root != nullptr ? root->GetMainWindow() : platform::WindowHandle{}, true);
}
