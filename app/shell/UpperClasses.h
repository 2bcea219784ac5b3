#pragma once
// The shell creates and calls classes of the subsystems above it, which it may not include.
// Each such class or operation has a slot here; the library that builds it fills the slot
// from its registration function at start-up, and tests fill slots with stubs. An empty
// creator slot logs and creates nothing, so the caller goes on as after a failed
// allocation; an empty call slot logs and throws, as the missing operation would have
// failed.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/IntfPtr.h"

class CBaseFillerCmd;
class CDialogState;
class CFormatter;
class CGUICommand;
class CGUIObject;
class CGUIString;
class IHardwareKeyListener;
class ISearchRequest;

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
    zorvatTargetInputDialog, zorvatPhoneKeyboard, zorvatPoiSearchNearbyByNameDialog, zorvatImage,
    zorvatLevelIndicator, navImageAnimator, zorvatCallTime, timeTextField, zorvatTimerButton, zorvatDemoControl,
    zorvatindicatorBar;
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
// CZorvatHardwareKeyCmd (hardware key code): the device's key command that the screenshot
// and memory-information key listeners queue.
extern IntCommandSlot zorvatHardwareKeyCmd;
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
// CNavMapModeSwitchFromDiaCmd (map view mode): the map dialog's mode on entering it.
extern IntCommandSlot navMapModeSwitchFromDiaCmd;
// CNavCheckGPSSignalRequester (follow-up): waits for a fix, then queues the follow-up.
extern FollowUpCommandSlot navCheckGPSSignalRequester;
// CMessageBoxRequester for a popup with one button, which runs the follow-up (null: none),
// or two when the second button has a label.
struct MessageBoxRequest {
    int32_t popupId = 0;
    // The box's mode: 1 for the plain one-button box, 0 for the search's no-POI box.
    int32_t mode = 1;
    std::wstring title;
    std::wstring text;
    CGUICommand* followUp = nullptr;
    std::wstring button;
    std::wstring secondButton;
    CGUICommand* secondFollowUp = nullptr;
};
extern CreatorSlot<CGUICommand*(const MessageBoxRequest& request)> messageBoxRequest;
// What the search selection commands and the POI popups queue above.
// CListBoxRequester (title text ID, text, value, callback command, list formatter, search
// request, value, flag): a list popup fed by the search request through the formatter; it
// owns the formatter and the request, and runs the callback with the chosen entry. On a
// failed creation the caller frees formatter, callback and immediate command. A non-empty
// title is shown in place of the title text; the immediate command (null: none) runs once
// as soon as the popup's commands are built; the second value is the fade flag and the
// flag the list flag (title text 1000).
struct ListBoxRequest {
    int32_t titleTextId = 0;
    std::wstring title;
    std::wstring text;
    int32_t value = 0;
    CGUICommand* immediate = nullptr;
    CGUICommand* callback = nullptr;
    CFormatter* formatter = nullptr;
    CountedPtr<ISearchRequest> request;
    int32_t secondValue = 0;
    bool flag = false;
};
extern CreatorSlot<CGUICommand*(const ListBoxRequest& request)> listBoxRequester;
// CNavExecSearchDiaFillerCmd (dialog root object ID): refreshes the search dialog.
extern IntCommandSlot navExecSearchDiaFillerCmdFor;
// CZorvatExecSearchDiaFillerCmd (dialog root object ID, refill only, step): refreshes the
// search dialog after a list popup.
extern IntIntIntCommandSlot zorvatExecSearchDiaFillerCmdFor;
// CZorvatListSelectionCmd (nine object and text IDs): opens the device edition's list
// selection.
extern CreatorSlot<CGUICommand*(const std::array<int32_t, 9>& ids)> zorvatListSelectionCmd;
// CTargetFormatter::GetEntries (target): the lines that describe it.
extern CallSlot<std::vector<std::wstring>(const ITargetPtr& target)> targetFormatterGetEntries;

// What the map interface's filler sets create above: formatters (default-constructed),
// fillers (object ID, formatter they own; null for a filler without one) and the update
// commands that bind a filler to a service's event.
using FormatterSlot = CreatorSlot<CFormatter*()>;
using FillerSlot = CreatorSlot<CBaseFillerCmd*(int32_t objectId, std::unique_ptr<CFormatter> formatter)>;
using UpdateCommandSlot = CreatorSlot<CGUICommand*(CBaseFillerCmd* filler)>;
extern FormatterSlot indicatorBarFormatter, mapCenterPointFormatter, checkGPSSignalFormatter, onMapSelectedTargetFormatter, mapOptionsFormatter,
    calculateRouteModeFormatter, timeFormatter, statusBatteryFormatter, statusTMCFormatter, volumeFormatter,
    statusBluetoothFormatter, statusBluetoothDeviceFormatter, checkCalculationFormatter, headerFormatter,
    mapSpeedFormatter, directionFieldFormatter, tripIndicatorFormatter, fromStreetFormatter, toStreetFormatter,
    schematicFormatter, tmcNextManualCollisionFormatter, mapPhoneButtonFormatter, abstractRouteFormatter;
// CEditionObjectFactory's compass formatter of the status bar.
extern FormatterSlot editionCompassFormatter;
// CMapCtrlFillerCmd gets no formatter; CZorvatBluetoothCallStatusFillerCmd is the map
// screen's one (its flag set).
extern FillerSlot zorvatIndicatorBarFillerCmd, centerGPSFillerCmd, onMapSelectedTargetFillerCmd,
    zorvatMapOptionsFiller, calculateRouteModeFillerCmd, zorvatTimeFillerCmd, statusBatteryFillerMapCmd,
    statusDirectionFillerCmd, statusGPSFillerMapCmd, statusTMCFillerMapCmd, statusLogbookFillerCmd, mapCtrlFillerCmd,
    zorvatVolumeFillerCmd, zorvatStatusBluetoothFillerCmd, zorvatStatusBluetoothConnectedDeviceFillerCmd,
    checkCalculationFillerCmd, headerFillerCmd, zorvatMapSpeedFillerCmd, zorvatMapDirectionFieldFillerCmd,
    tripIndicatorFillerCmd, fromStreetFooterFillerCmd, toStreetFooterFillerCmd, schematicFillerCmd,
    tmcNextManualCollisionFillerCmd, zorvatMapButtonTMCFillerCmd, zorvatBluetoothCallStatusFillerCmd,
    zorvatAbstractRouteFillerMapCmd;
// Controller events 1, 3, 7, 9, 13, 15, 17, 18; map control manager events 1, 2, 5 to 9,
// 12; Bluetooth manager events 12, 13, 16, 17, 18.
extern UpdateCommandSlot routePlanningListUpdateCmd, mapButtonTMCUpdateCmd, abstractRouteUpdateCmd, volumeUpdateCmd,
    statusBatteryUpdateCmd, timeUpdateCmd, controllerEvent17UpdateCmd, controllerEvent18UpdateCmd,
    mapControlEvent1UpdateCmd, mapControlEvent2UpdateCmd, mapControlEvent5UpdateCmd, mapControlEvent6UpdateCmd,
    mapControlEvent7UpdateCmd, mapControlEvent8UpdateCmd, mapControlEvent9UpdateCmd, mapControlEvent12UpdateCmd,
    bluetoothFillerCmd, bluetoothEvent13UpdateCmd, bluetoothIconUpdateCmd, zorvatBluetoothStatusUpdateCmd,
    bluetoothEvent18UpdateCmd;

// What the start-up settings command queues and calls above. CSetDemoIdleTimeCmd ();
// CSetMenuAnimationPropertyCmd (flag): global property 2; the search manager's link to the
// core and its subscription to the map functionality, once the core is open.
extern CommandSlot setDemoIdleTimeCmd;
extern CreatorSlot<CGUICommand*(bool on)> setMenuAnimationPropertyCmd;
extern CallSlot<void()> searchManagerConnect;

// What the dialog state classes queue and call above.
// CNavOpenAnimatePopupCommand (popup id, object id, follow-up or null, flag).
extern CreatorSlot<CGUICommand*(int32_t popupId, int32_t objectId, CGUICommand* followUp, bool flag)>
    navOpenAnimatePopupCommandFor;
// CNavLoadPopupCmd (popup id, object id, parameter, flag, command or null).
extern CreatorSlot<CGUICommand*(int32_t popupId, int32_t objectId, int32_t parameter, bool flag, CGUICommand* command)>
    navLoadPopupCmdFor;
// CNavHandleSettingsPopupCmd (three ids).
extern IntIntIntCommandSlot navHandleSettingsPopupCmdFor;
// CDeleteRoutePlanCmd (mode: 0 asks first, 1 clears at once; follow-up or null).
extern CreatorSlot<CGUICommand*(int32_t mode, CGUICommand* followUp)> deleteRoutePlanCmd;
// CInsertTargetIntoRouteCmd and CReplaceRouteTargetCmd (route plan position).
extern IntCommandSlot insertTargetIntoRouteCmd, replaceRouteTargetCmd;
// CSelectSearchModeCmd (mode).
extern IntCommandSlot selectSearchModeCmd;
// CUseSelectedResultAsTargetCmd, CSelectStoredTargetCmd (the selected stored target),
// CSelectLastTargetPlaceCmd (the search starts from the last target), CApplyTmcChangesCmd
// (restores the map view).
extern CommandSlot useSelectedResultAsTargetCmd, selectStoredTargetCmd, selectLastTargetPlaceCmd, applyTmcChangesCmd;
// The search manager: the selected result, the search scope (dialog mode) and the source
// of the target-list dialogs (mode, folder).
extern CallSlot<quor::IntfPtr<ISearchResult>()> searchManagerGetSelectedResult;
extern CallSlot<void(const quor::IntfPtr<ISearchResult>& result)> searchManagerSetSelectedResult;
extern CallSlot<void(int32_t mode)> searchManagerSetSearchDialogMode;
extern CallSlot<void(int32_t mode, const std::wstring& folder)> searchManagerSelectTargetListSource;

// What the route and storage commands of the formatters create above them.
// CNavDestroyPopupCmd (popup id, object or null, flag, follow-up or null).
extern CreatorSlot<CGUICommand*(int32_t popupId, CGUIObject* object, bool flag, CGUICommand* followUp)>
    navDestroyPopupCmdFor;
// CPoiAlongRouteStepCmd (step, committed): the next step of the POI search along the route.
extern CreatorSlot<CGUICommand*(int32_t step, bool committed)> poiAlongRouteStepCmd;

}  // namespace upper
