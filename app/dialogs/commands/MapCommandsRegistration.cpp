#include "app/dialogs/commands/MapCommandsRegistration.h"

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavClickedMapCtrlCommand.h"
#include "app/dialogs/commands/CNavCloseMapPopupAdditionalCommand.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/CNavMapModeSwitchFromDiaCmd.h"
#include "app/shell/UpperClasses.h"

void RegisterMapCommands() {
    // The parameter is the adjust-view flag.
    upper::navMapModeChangeCommand.Fill([](int32_t mode, int32_t parameter) -> CGUICommand* {
        return new CNavMapModeChangeCommand(mode, parameter != 0);
    });
    upper::navMapModeSwitchFromDiaCmd.Fill(
        [](int32_t mode) -> CGUICommand* { return new CNavMapModeSwitchFromDiaCmd(mode); });
    upper::navClickedMapCtrlCommand.Fill([]() -> CGUICommand* { return new CNavClickedMapCtrlCommand(); });
    upper::navClickedMapCtrlCommandFor.Fill(
        [](int32_t control) -> CGUICommand* { return new CNavClickedMapCtrlCommand(control); });
    upper::navCloseMapPopupAdditionalCommand.Fill(
        [](int32_t enumId) -> CGUICommand* { return new CNavCloseMapPopupAdditionalCommand(enumId); });
}

void UnregisterMapCommands() {
    upper::navMapModeChangeCommand.Clear();
    upper::navMapModeSwitchFromDiaCmd.Clear();
    upper::navClickedMapCtrlCommand.Clear();
    upper::navClickedMapCtrlCommandFor.Clear();
    upper::navCloseMapPopupAdditionalCommand.Clear();
}
