#include "app/shell/factories/CZorvatUserFactory.h"

#include "app/shell/UpperClasses.h"
#include "app/shell/factories/FactoryLoading.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIObject.h"

namespace {

constexpr int32_t kFirstControlId = 49;
constexpr int32_t kIndicatorBarId = 662;
// Indexed by control ID - 49.
const upper::ControlSlot* const kDeviceControls[] = {
    &upper::zorvatCallVolume,                   // 49
    &upper::zorvatVolume,                       // 50
    &upper::zorvatTextField,                    // 51
    &upper::zorvatPoiSearchDialog,              // 52
    &upper::zorvatPoiSearchCityDialog,          // 53
    &upper::zorvatTargetInputDialog,            // 54
    &upper::zorvatPhoneKeyboard,                // 55
    &upper::zorvatPoiSearchNearbyByNameDialog,  // 56
    &upper::zorvatImage,                        // 57
    &upper::zorvatLevelIndicator,               // 58
    &upper::navImageAnimator,                   // 59
    &upper::zorvatCallTime,                     // 60
    &upper::timeTextField,                      // 61
    &upper::zorvatTimerButton,                  // 62
    &upper::zorvatDemoControl,                  // 63
};
constexpr uint32_t kDeviceControlCount = sizeof(kDeviceControls) / sizeof(kDeviceControls[0]);

// The device class of a control ID, or null.
const upper::ControlSlot* DeviceControl(int32_t id) {
    if (id == kIndicatorBarId) return &upper::zorvatindicatorBar;
    // Unsigned arithmetic: IDs below 49 wrap far beyond the table.
    const uint32_t index = static_cast<uint32_t>(id) - static_cast<uint32_t>(kFirstControlId);
    return index < kDeviceControlCount ? kDeviceControls[index] : nullptr;
}

// The device command of the ID, made but not yet read; null when the ID has no device class.
CGUICommand* MakeDeviceCommand(int32_t id) {
    const auto made = factories::CommandOfRow(id);
    switch (id) {
        case 64: return made(upper::zorvatOpenAnimatePopupMenuCommand);
        case 65: return made(upper::zorvatCloseAnimatePopupMenuCommand);
        case 66: return made(upper::zorvatCloseOpenPopupMenuCommand);
        case 67: return made(upper::zorvatSwitchDialogCommand, -1, -1, 0, nullptr, true);
        case 68: return made(upper::zorvatBluetoothStartStopCommand);
        case 69: return made(upper::zorvatBluetoothStartSearchDeviceCommand);
        case 70: return made(upper::zorvatBluetoothStopSearchDeviceCommand);
        case 71: return made(upper::zorvatBluetoothDiscoverableCommand);
        case 72: return made(upper::zorvatBluetoothDiscoverableCommand);
        case 73: return made(upper::zorvatBluetoothPlaceCallCommand, nullptr, nullptr);
        case 74: return made(upper::zorvatToggleWizardBtnCommand);
        case 75: return made(upper::zorvatExecSearchDiaFillerCmd);
        case 76: return made(upper::zorvatBluetoothRejectCallCommand);
        case 77: return made(upper::zorvatBluetoothAcceptCallCommand);
        case 78: return made(upper::zorvatBluetoothEndCallCommand, 0);
        case 79: return made(upper::callPopupRequester);
        case 80: return made(upper::zorvatHandleConfirmationOptionsCmd);
        case 81: return made(upper::zorvatPhoneKeyboardCommand);
        case 82: return made(upper::zorvatBluetoothClearConnectInfoCommand);
        case 83: return made(upper::zorvatBluetoothAudioConnectCommand);
        case 84: return made(upper::zorvatBluetoothAudioDisconnectCommand, 0);
        case 85: return made(upper::zorvatBluetoothCallPresetCommand, 0, -1);
        case 86: return made(upper::zorvatBluetoothCallCurrentDestinationCommand);
        case 90: return made(upper::zorvatWizardListCommand);
        case 91: return made(upper::zorvatBluetoothCancelSearchDeviceCommand);
        case 93: return made(upper::zorvatPhoneBook93Cmd);
        case 94: return made(upper::zorvatPhoneBook94Cmd);
        case 95: return made(upper::zorvatPhoneBookSelectAllCmd);
        case 96: return made(upper::zorvatPhoneBookDeselectAllCmd);
        case 97: return made(upper::zorvatEraseListEntriesCommand);
        case 98: return made(upper::zorvatDeleteRecentCallCmd);
        case 99: return made(upper::zorvatBluetoothPasswordHandleCommand, 1);
        case 100: return made(upper::zorvatPressHomeButtonCommand);
        case 101: return made(upper::zorvatPhoneBook101Cmd);
        case 102: return made(upper::zorvatPhoneBook102Cmd);
        case 103: return made(upper::zorvatBluetoothRealStopCommand, 0);
        case 104: return made(upper::zorvatBluetoothPasswordSettingsCommand);
        case 105: return made(upper::zorvatBluetoothPasswordModeCommand, 0);
        case 106: return made(upper::zorvatDeleteRecentCallConfirmationCmd);
        case 107: return made(upper::zorvatDeletePhoneBookEntriesConfirmationCmd);
        case 108: return made(upper::zorvatValidateBluetoothStreamableCmd);
        case 110: return made(upper::zorvatBluetoothConfirmCancelSearchDeviceCommand, 0);
        case 111: return made(upper::zorvatBluetoothRealStartCmd, nullptr);
        case 112: return made(upper::zorvatStoreSettingCmd);
        case 113: return made(upper::navOpenAnimatePopupExtCommand);
        case 114: return made(upper::zorvatDemoManagerCommand);
        case 115: return made(upper::zorvatHandleGPSPopupCmd);
        case 117: return made(upper::zorvatHandleTMCStatusCmd);
        case 119: return made(upper::zorvatEraseTargetCommand);
        case 122: return made(upper::zorvatEraseRoutesConfirmationCmd);
        case 123: return made(upper::zorvatCheckRunningSimulationCommand, 0);
        case 124: return made(upper::zorvatNavigateBtnCommand);
        case 125: return made(upper::zorvatDisclaimerOKBtnCommand);
        default: return nullptr;
    }
}

}  // namespace

void CZorvatUserFactory::CreateInstance() { InstallUnlessInstalled<CZorvatUserFactory>(); }

CGUIObject* CZorvatUserFactory::LoadControl(int32_t controlId) {
    const upper::ControlSlot* slot = DeviceControl(controlId);
    if (!slot) return CUserFactory::LoadControl(controlId);
    return factories::LoadControlOf(*slot, controlId);
}

CGUIAttachedBehaviour* CZorvatUserFactory::LoadBehaviour(int32_t behaviourId) {
    return CUserFactory::LoadBehaviour(behaviourId);
}

CGUICommand* CZorvatUserFactory::LoadCommand(int32_t commandId) {
    if (CGUICommand* made = MakeDeviceCommand(commandId)) return factories::ReadAndHandOutCommand(made);
    return CUserFactory::LoadCommand(commandId);
}
