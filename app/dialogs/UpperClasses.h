#pragma once
// The dialog commands and fillers construct classes of later dialog work and of the phone
// (above this library). Each such class has a creator slot here, in the style of the
// shell's: the library that builds the class fills the slot from its registration function,
// tests fill it with stubs, and an empty slot logs "UpperClasses: no creator for <class>."
// and creates nothing. A class that already has a slot in app/shell/UpperClasses.h uses
// that one; none is declared twice.
#include <array>
#include <cstdint>
#include <memory>

#include "app/shell/UpperClasses.h"

class CGUICommand;
class CGUICompositeObject;
class CNavRequester;
class CNavListSearchCommand;
class CGUIString;
class PopupBoundFiller;
class CSettingsPage;
class CNavSettingsControl;

namespace upper {

// Dialog navigation.
// CComplexListFillerCmd (list object ID, formatter it owns): the list filler that the list
// search commands hand to their searches.
extern FillerSlot complexListFillerCmd;
// CFastAccessPopupFormatter (): the rows of the POI search lists.
extern FormatterSlot fastAccessPopupFormatter;
// The switch-to commands of the device switch table that the settings and route-list
// commands build, each made with (old dialog ID, trigger object ID) and parent object 1; the
// class takes the trigger where it uses one.
using SwitchToSlot = CreatorSlot<CGUICommand*(int32_t oldDialogId, int32_t triggerObjectId)>;
extern SwitchToSlot zorvatSwitchToLanguageSelectionDialogCommand,
    zorvatSwitchToDistanceunitSelectionDialogCommand,
    zorvatSwitchToTimenotationSelectionDialogCommand,
    zorvatSwitchToDimmerSelectionDialogCommand,
    zorvatSwitchToDeleteRoutesDialogCommand,
    zorvatSwitchToLoadRouteCommand;

// CZorvatHandleTMCStatusCmd (value), made in code: the traffic status dialog's handler; the
// factories' default one is the shell's zorvatHandleTMCStatusCmd.
extern IntCommandSlot zorvatHandleTMCStatusCmdFor;

// SearchManager::GetInfoProvider, then the result of its query (0, 1) and the result's
// availability: whether the route planning offers detail information (963). Unfilled: none.
extern CallSlot<bool()> searchInfoProviderAvailable;

// CZorvatBluetoothPhoneButtonFillerCmd (object ID, phone button formatter it owns): the
// target selection dialog's phone button.
extern FillerSlot zorvatBluetoothPhoneButtonFillerCmd;

// CRouteNameSearchCmd (value): the load-route list's search command.
extern CreatorSlot<CNavListSearchCommand*(int32_t value)> routeNameSearchCmd;
// CZorvatBTCallingDialogFillerCmd (object ID, the number typed): the calling dialog's
// filler, without a formatter.
extern CreatorSlot<CGUICommand*(int32_t objectId, const CGUIString& text)> zorvatBTCallingDialogFillerCmd;

// CNavOpenCloseCountryListCommand::SetFillerCommand (the country list button's command, the
// filler it queues): the search dialogs hand it their first filler.
extern CallSlot<void(CGUICommand* command, CGUICommand* filler)> navOpenCloseCountryListSetFillerCommand;

// Device search dialog fillers.
// CZorvatSearchStepCmd (dialog object ID, follow-up or null, country list and lists 1 to
// 4): the step button's command, which runs the follow-up once the input is complete.
extern CreatorSlot<CGUICommand*(int32_t dialogId, CGUICommand* followUp, const std::array<int32_t, 5>& listIds)>
    zorvatSearchStepCmd;
// CCheckPoiSubCategoriesCmd (): the POI city search's check of the chosen category.
extern CommandSlot checkPoiSubCategoriesCmd;
// CPoiSubCategorySelectCmd (value): the POI category list box's selection command.
extern IntCommandSlot poiSubCategorySelectCmd;

// Map screen fillers.
// CNavClickedMapCtrlCommand (control number), made in code; the factories' default one is
// the shell's navClickedMapCtrlCommand.
extern IntCommandSlot navClickedMapCtrlCommandFor;

// Guidance fillers of the map screen.
// CNavCloseRollMenuCommand (old button, roll menu, new button, fade rectangle, follow-up or
// null), made in code; the factories' default one is the shell's navCloseRollMenuCommand.
extern CreatorSlot<CGUICommand*(int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId,
                                int32_t fadeRectangleId, CGUICommand* followUp)>
    navCloseRollMenuCommandFor;

// Requesters.
// CDestructorCommand (left, right and middle button commands, popup, requester, keep the
// requester): deletes the popup once it has closed and queues the chosen command.
extern CreatorSlot<CGUICommand*(CGUICommand* left, CGUICommand* right, CGUICommand* middle, CGUIObject* popup,
                                CNavRequester* requester, bool keepRequester)>
    destructorCommand;
// CUserActionReportingCommand (answer target: the destructor command, answer: the button's
// command, follow-up: the close command).
extern CreatorSlot<CGUICommand*(CGUICommand* target, CGUICommand* answer, CGUICommand* followUp)>
    userActionReportingCommand;
// Gives a reporting command built before the popup's commands (the list box's selection
// command) its answer target and follow-up.
extern CallSlot<void(CGUICommand* reporting, CGUICommand* target, CGUICommand* followUp)>
    userActionReportingSetTargets;
// CListBoxSelectionCmd (the command chosen with an entry): the list box's selection prototype.
extern CreatorSlot<CGUICommand*(CGUICommand* selection)> listBoxSelectionCmd;
// CListBoxFillerCmd (popup, formatter it owns, selection prototype, grid style).
extern CreatorSlot<PopupBoundFiller*(CGUICompositeObject* popup, std::unique_ptr<CFormatter> formatter,
                                     CGUICommand* selectionPrototype, bool gridStyle)>
    listBoxFillerCmd;
// CZorvatEventActionFillerCmd (object ID, mode, command or null): a call popup's action on a
// Bluetooth event.
extern CreatorSlot<CBaseFillerCmd*(int32_t objectId, int32_t mode, CGUICommand* command)> zorvatEventActionFillerCmd;
// CZorvatBTIncomingCallDialogFillerCmd (object ID, formatter it owns): the caller's text.
extern FillerSlot zorvatBTIncomingCallDialogFillerCmd;
// CZorvatStoreSettingCmd (entry ID, text, end command or null): stores the setting of a
// settings entry, then queues the end command; the factories' default one is the shell's
// zorvatStoreSettingCmd.
extern CreatorSlot<CGUICommand*(int32_t entryId, const CGUIString& text, CGUICommand* endCommand)>
    zorvatStoreSettingCmdFor;
// Destination confirmation and list fillers.
// CZorvatBluetoothButtonEnableFillerCmd (object ID, formatter it owns, three flags): keeps a
// phone button's enabled state in line with the phone connection.
extern CreatorSlot<CBaseFillerCmd*(int32_t objectId, std::unique_ptr<CFormatter> formatter, bool first, bool second,
                                   bool third)>
    zorvatBluetoothButtonEnableFillerCmd;
// CZorvatChangeButtonStateCmd (list object ID): toggles the mark of the pressed entry.
extern IntCommandSlot zorvatChangeButtonStateCmd;
// CZorvatSelectAllNoneFromListCmd (list object ID, parent object ID, mode 0 all, 1 none).
extern IntIntIntCommandSlot zorvatSelectAllNoneFromListCmd;

// Settings pages.
// CCommitSettingsPageCmd (mode, page): writes the page's choice and applies it; the map
// choice page's Save queues it in mode 0.
extern CreatorSlot<CGUICommand*(int32_t mode, CountedPtr<CSettingsPage> page)> commitSettingsPageCmd;

// Settings list and traffic fillers.
// CNavHandleSettingsControlCommands (the settings control it is bound to): a settings
// row's click command.
extern CreatorSlot<CGUICommand*(CNavSettingsControl* control)> navHandleSettingsControlCommandsFor;
// CNavHandleSettings2PopupCmd (control object ID, 0, 0): the settings control's selection
// popup handler.
extern IntIntIntCommandSlot navHandleSettings2PopupCmdFor;
// CNavHandleTMCDetailPopupCmd (action, message ID): the traffic detail popup's handler.
extern IntIntCommandSlot navHandleTMCDetailPopupCmdFor;
// CNavToggleTMCMessageModeCmd (message ID): a traffic row's avoid toggle.
extern IntCommandSlot navToggleTMCMessageModeCmdFor;

// Popup handlers.
// CTargetSelectionFormatter () and CTargetConfirmationFormatter (): what the save-destination
// popup's refills of the target selection list and the confirmation screen show.
extern FormatterSlot targetSelectionFormatter, targetConfirmationFormatter;
// Map and confirmation switches.
// CNavHandleMapOptionsCmd (option ID), made in code; the factories' default one is the
// shell's navHandleMapOptionsCmd.
extern IntCommandSlot navHandleMapOptionsCmdFor;
// CZorvatHandleConfirmationOptionsCmd (action, popup, trigger object ID), made in code; the
// factories' default one is the shell's zorvatHandleConfirmationOptionsCmd.
extern IntIntIntCommandSlot zorvatHandleConfirmationOptionsCmdFor;
// Map popup close command.
// CNavHandleSaveTargetPopupCmd (three ids, four flags): the save-target popup's handler made
// in code; the factories' default one is the shell's navHandleSaveTargetPopupCmd.
extern CreatorSlot<CGUICommand*(int32_t first, int32_t second, int32_t third, bool flag1, bool flag2, bool flag3,
                                bool flag4)>
    navHandleSaveTargetPopupCmdFor;

}  // namespace upper
