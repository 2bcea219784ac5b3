/*
 * Answers the key listeners by passing key codes to the shell's command slot and asking an
 * existing controller, if any, for developer mode.
 */
#include "app/qelmo/DeviceKeyActions.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"

CGUICommand* DeviceKeyActions::CreateKeyCommand(int32_t keyCode) { return upper::zorvatHardwareKeyCmd.Create(keyCode); }

bool DeviceKeyActions::IsDeveloperMode() {
    if (!CNavAppController::HasInstance()) return false;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    return controller && controller->IsDeveloperMode();
}
