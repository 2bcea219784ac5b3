#pragma once
// The shell creates and calls classes of the subsystems above it, which it may not include.
// Each such class or operation has a slot here; the library that builds it fills the slot
// from its registration function at start-up, and tests fill slots with stubs. An empty
// creator slot logs and creates nothing, so the caller goes on as after a failed
// allocation; an empty call slot logs and throws, as the missing operation would have
// failed.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routing/targets/Forward.h"

class CDialogState;
class CGUICommand;
class CGUIObject;
class CGUIString;
class IHardwareKeyListener;

namespace upper {

// Logs "UpperClasses: no creator for <className>.\n".
void LogMissingCreator(const char* className);
// Logs "UpperClasses: no operation for <operation>.\n" and throws.
[[noreturn]] void ThrowMissingOperation(const char* operation);

template <class Signature>
class CreatorSlot;

template <class Result, class... Args>
class CreatorSlot<Result*(Args...)> {
public:
    using Creator = std::function<Result*(Args...)>;

    explicit CreatorSlot(const char* className) : className_(className) {}

    void Fill(Creator creator) { creator_ = std::move(creator); }
    void Clear() { creator_ = nullptr; }
    bool IsFilled() const { return static_cast<bool>(creator_); }
    const char* ClassName() const { return className_; }
    // The new object, or null (logged) when the slot is empty.
    Result* Create(Args... args) const {
        if (!creator_) {
            LogMissingCreator(className_);
            return nullptr;
        }
        return creator_(std::forward<Args>(args)...);
    }

private:
    const char* className_;
    Creator creator_;
};

template <class Signature>
class CallSlot;

template <class Result, class... Args>
class CallSlot<Result(Args...)> {
public:
    using Operation = std::function<Result(Args...)>;

    explicit CallSlot(const char* operation) : operation_(operation) {}

    void Fill(Operation operation) { call_ = std::move(operation); }
    void Clear() { call_ = nullptr; }
    bool IsFilled() const { return static_cast<bool>(call_); }
    Result Call(Args... args) const {
        if (!call_) ThrowMissingOperation(operation_);
        return call_(std::forward<Args>(args)...);
    }

private:
    const char* operation_;
    Operation call_;
};

// CNavSelectorDescriptionCmd (): the one-shot command that updates the selector
// description labels.
extern CreatorSlot<CGUICommand*()> navSelectorDescriptionCmd;

// CNavKeyboard::SetKeyboardLayouts (keyboard, three layout dialog IDs, host object ID).
extern CallSlot<void(CGUIObject* keyboard, int32_t layout1, int32_t layout2, int32_t layout3, int32_t hostObjectId)>
    navKeyboardSetKeyboardLayouts;
// CNavComplexList::SetKeyboard (list, keyboard, layout index).
extern CallSlot<void(CGUIObject* list, CGUIObject* keyboard, int32_t layoutIndex)> navComplexListSetKeyboard;

// The controller's upper objects. CHardwareKeyMapListener (): the listener that maps the
// hardware keys to commands by the key assignments of the settings.
extern CreatorSlot<IHardwareKeyListener*()> hardwareKeyMapListener;
// The search manager: its start reference (kind, name) when a map has been opened; its
// listeners removed and the manager released at shut-down.
extern CallSlot<void(int32_t kind, const std::wstring& name)> searchManagerSetStartReference;
extern CallSlot<void()> searchManagerRemoveListeners;
extern CallSlot<void()> searchManagerRelease;
// The formatters' lookup singleton and CEditionObjectFactory, released at shut-down.
extern CallSlot<void()> formatterLookupRelease;
extern CallSlot<void()> editionObjectFactoryRelease;

// The classes of the control and command factories' ID tables, one slot each; a command's
// slot takes the constructor arguments that the factories pass.
using ControlSlot = CreatorSlot<CGUIObject*()>;
using CommandSlot = CreatorSlot<CGUICommand*()>;
using SwitchDialogSlot = CreatorSlot<CGUICommand*(int32_t oldDialogId, int32_t newDialogId, int32_t parentObjectId,
                                                  CGUICommand* followUp, bool flag)>;
using IntCommandSlot = CreatorSlot<CGUICommand*(int32_t value)>;
using IntIntCommandSlot = CreatorSlot<CGUICommand*(int32_t first, int32_t second)>;
using IntIntIntCommandSlot = CreatorSlot<CGUICommand*(int32_t first, int32_t second, int32_t third)>;
// Absent texts are null.
using PlaceCallSlot = CreatorSlot<CGUICommand*(const CGUIString* numberText, const CGUIString* nameText)>;
using FollowUpCommandSlot = CreatorSlot<CGUICommand*(CGUICommand* followUp)>;

// Controls of the dialog files, default-constructed by the control factories.
extern ControlSlot navRollMenu, navGenericButton, navFadeRectangle, navEnlargeMenu, navComplexList, navTextInfo,
    navIconInfo, navInfo, navIntersection, navTextFieldAndImageButton, navTextField3, navKeyboard, navPageView,
    navDbTextField, navSearchInputField, navScrollBar, navExtended2LineTextField, navMap, navSchematic,
    navGenericButtonExt, navScrollableList, navHorizontalCyclicControl, navVolume, navImage, navSignPostControl,
    navRepositionCompositeObject, navToolToggle, navGenericButtonToggle, navExtended3LineTextField, navSettingsControl,
    navAnimatedPopup, navSelectionControl, navPictureAnimator, navAbstractRouteControl, navCountdown, navKeyInputField,
    navTextField, navTMCEntryControl, navTargetInputDialog, nav2LineTextFieldStore, navLoadRouteDialog,
    navRecentDestinationsDialog, navAddressbookDialog, navTextFieldAutoFontSize;
// Device edition.
extern ControlSlot zorvatCallVolume, zorvatVolume, zorvatTextField, zorvatPoiSearchDialog, zorvatPoiSearchCityDialog,
    zorvatTargetInputDialog, zorvatPhoneKeyboard, zorvatPoiSearchNearbyByNameDialog, zorvatImage, zorvatLevelBar,
    navImageAnimator, zorvatCallTime, timeTextField, zorvatTimerButton, zorvatDemoControl, zorvatindicatorBar;
// Commands, general then device edition.
extern CommandSlot navOpenRollMenuCommand, navCloseRollMenuCommand, navCloseOpenRollMenuCommand,
    navOpenAnimatePopupCommand, navCloseAnimatePopupCommand, navOpenEnlargeMenuCommand, navCloseEnlargeMenuCommand,
    navKeyboardCommand, navShowTaskbarCommand, navCloseEraseTargetCommand, navOpenEraseTargetCommand,
    navClickedMapCtrlCommand, navCloseRoutePlanningSubMenuCommand, navOpenCloseCountryListCommand,
    navHandleRoutePlanningPopupCommand, navHandleMapOptionsCmd, navLoadPopupCmd, navDestroyPopupCmd,
    navHandleGPSPopupCmd, navAddressBookOptionsCmd, navHandleRouteManagerCmd, navHandleSettingsControlCommands,
    navHandleSaveTargetPopupCmd, navHandleInfoPopupCmd, navHandleStoreRoutePopupCmd, navHandleSettingsPopupCmd,
    navHandleSettings2PopupCmd, navHandleHorizontalCyclicCommands, navHandleFastAccessPopupCmd, navDeleteRouteCmd,
    navHandleTMCStatusPopupCmd, issueMP3PlayerCmd, messageBoxRequester, navQuitProgramCommand,
    navHandleTMCInformationSelectionPopupCmd, naviControllerKeyCommand, navAdjustVolumeBarCmd,
    handleSettingOptionsCommands, navExecSearchDiaFillerCmd, navValidateIntermediateSearchResultStreamableCmd,
    zorvatOpenAnimatePopupMenuCommand, zorvatCloseAnimatePopupMenuCommand, zorvatCloseOpenPopupMenuCommand,
    zorvatBluetoothStartStopCommand, zorvatBluetoothStartSearchDeviceCommand, zorvatBluetoothStopSearchDeviceCommand,
    zorvatBluetoothDiscoverableCommand, zorvatToggleWizardBtnCommand, zorvatExecSearchDiaFillerCmd,
    zorvatBluetoothRejectCallCommand, zorvatBluetoothAcceptCallCommand, callPopupRequester,
    zorvatHandleConfirmationOptionsCmd, zorvatPhoneKeyboardCommand, zorvatBluetoothClearConnectInfoCommand,
    zorvatBluetoothAudioConnectCommand, zorvatBluetoothCallCurrentDestinationCommand, zorvatWizardListCommand,
    zorvatBluetoothCancelSearchDeviceCommand, zorvatPhoneBook93Cmd, zorvatPhoneBook94Cmd, zorvatPhoneBookSelectAllCmd,
    zorvatPhoneBookDeselectAllCmd, zorvatEraseListEntriesCommand, zorvatDeleteRecentCallCmd,
    zorvatPressHomeButtonCommand, zorvatPhoneBook101Cmd, zorvatPhoneBook102Cmd, zorvatBluetoothPasswordSettingsCommand,
    zorvatDeleteRecentCallConfirmationCmd, zorvatDeletePhoneBookEntriesConfirmationCmd,
    zorvatValidateBluetoothStreamableCmd, zorvatStoreSettingCmd, navOpenAnimatePopupExtCommand,
    zorvatDemoManagerCommand, zorvatHandleGPSPopupCmd, zorvatHandleTMCStatusCmd, zorvatEraseTargetCommand,
    zorvatEraseRoutesConfirmationCmd, zorvatNavigateBtnCommand, zorvatDisclaimerOKBtnCommand;
extern SwitchDialogSlot navSwitchDialogCommand, zorvatSwitchDialogCommand;
extern IntCommandSlot searchList11Cmd, navCloseMapPopupAdditionalCommand, navOpenMapPopupAdditionalCommand,
    searchList17Cmd, searchList18Cmd, zorvatBluetoothEndCallCommand, zorvatBluetoothAudioDisconnectCommand,
    zorvatBluetoothPasswordHandleCommand, zorvatBluetoothRealStopCommand, zorvatBluetoothPasswordModeCommand,
    zorvatBluetoothConfirmCancelSearchDeviceCommand, zorvatCheckRunningSimulationCommand;
extern IntIntCommandSlot searchList16Cmd, namedPoiSearchListCmd, poiCategorySearchListCmd,
    zorvatBluetoothCallPresetCommand;
extern IntIntIntCommandSlot searchList19Cmd;
extern PlaceCallSlot zorvatBluetoothPlaceCallCommand;
extern FollowUpCommandSlot zorvatBluetoothRealStartCmd;

// What the dialog states, the position listener and the demo timer create and call above.
// CEditionObjectFactory's switch-command operation: a ZorvatSwitchDialogCommand with
// (current type, state type, dialog id, follow-up or null, check flag).
extern SwitchDialogSlot editionSwitchCommand;
// CNavCloseAnimatePopupCommand (popup id, id, parameter, follow-up or null).
extern CreatorSlot<CGUICommand*(int32_t popupId, int32_t id, int32_t parameter, CGUICommand* followUp)>
    navCloseAnimatePopupCommandFor;
extern CommandSlot updateDayNightModeCmd;
// CMapDialogState (state type, dialog id): the map screen's state.
extern CreatorSlot<CDialogState*(int32_t type, int32_t dialogId)> mapDialogState;
// CNavMap::GetMapMode (map control).
extern CallSlot<int32_t(CGUIObject* map)> navMapGetMapMode;

// What start-up, the main loop, the window procedure and exit create and call above.
// The program's graphics wrapper (CNavGfxWrap) for the main window, made the active one;
// false when it could not be made. Empty: the framework's own CGfxWrapeGMLwin.
extern CallSlot<bool(void* mainWindow)> navGfxWrapCreate;
// CEditionObjectFactory's start-up command (the edition's start-up settings command).
extern CommandSlot editionStartupCommand;
// CNavPictureAnimator::StartAnimation (animated picture, restart flag).
extern CallSlot<void(CGUIObject* animator, bool restart)> navPictureAnimatorStartAnimation;
// CBluetoothManagerImpl::ShutDown.
extern CallSlot<void()> bluetoothManagerShutDown;
// The commands of the application manager's messages 5024 (leave navigation) and 5025
// (return to navigation).
extern CommandSlot zorvatLeaveNavigationCmd, zorvatReturnToNavigationCmd;
// What the route calculation start and the traffic decisions queue and ask above.
// CAdjustMapViewCmd (map mode) and the map dialog's map mode it keeps.
extern IntCommandSlot adjustMapViewCmd;
extern CallSlot<int32_t()> adjustMapViewGetMapMode;
// CZorvatCheckMapModeBeforeCalculatingCommand (follow-up).
extern FollowUpCommandSlot zorvatCheckMapModeBeforeCalculatingCommand;
// CRoutePlanCalculationCmd (flag).
extern IntCommandSlot routePlanCalculationCmd;
// CShowRoutePlanCmd (): hands the plan to the map and fits the map to it.
extern CommandSlot showRoutePlanCmd;
// CNavMapModeChangeCommand (mode, parameter).
extern IntIntCommandSlot navMapModeChangeCommand;
// CNavCheckGPSSignalRequester (follow-up): waits for a fix, then queues the follow-up.
extern FollowUpCommandSlot navCheckGPSSignalRequester;
// CMessageBoxRequester for a popup with one button, which runs the follow-up (null: none),
// or two when the second button has a label.
struct MessageBoxRequest {
    int32_t popupId = 0;
    std::wstring title;
    std::wstring text;
    CGUICommand* followUp = nullptr;
    std::wstring button;
    std::wstring secondButton;
    CGUICommand* secondFollowUp = nullptr;
};
extern CreatorSlot<CGUICommand*(const MessageBoxRequest& request)> messageBoxRequest;
// CTargetFormatter::GetEntries (target): the lines that describe it.
extern CallSlot<std::vector<std::wstring>(const ITargetPtr& target)> targetFormatterGetEntries;

// What the route and storage commands of the formatters create above them.
// CNavDestroyPopupCmd (popup id, object or null, flag, follow-up or null).
extern CreatorSlot<CGUICommand*(int32_t popupId, CGUIObject* object, bool flag, CGUICommand* followUp)>
    navDestroyPopupCmdFor;
// CPoiAlongRouteStepCmd (step, committed): the next step of the POI search along the route.
extern CreatorSlot<CGUICommand*(int32_t step, bool committed)> poiAlongRouteStepCmd;

}  // namespace upper
