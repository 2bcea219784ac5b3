/*
 * Holds the single definition of each slot that the header declares extern, constructed with the
 * name that an empty slot reports in its log line. No creator is set here: a registration function
 * fills the slots at run time, as RegisterDialogs does for complexListFillerCmd, and code that
 * needs an object then calls the slot. The slot's type fixes the signature of the creator, so a
 * changed argument list has to be changed in the header, here and in the creator together.
 */
#include "app/dialogs/UpperClasses.h"

#include "app/shell/CFormatter.h"

namespace upper {

// A CallSlot stands for a call on an existing object or service and not for the making of one, so
// its text names a function where the other slots name a class.
CallSlot<void(CGUICommand* command, CGUICommand* filler)> navOpenCloseCountryListSetFillerCommand(
    "CNavOpenCloseCountryListCommand::SetFillerCommand");

// Device search dialog fillers.
CreatorSlot<CGUICommand*(int32_t dialogId, CGUICommand* followUp, const std::array<int32_t, 5>& listIds)>
    zorvatSearchStepCmd("CZorvatSearchStepCmd");
CommandSlot checkPoiSubCategoriesCmd("CCheckPoiSubCategoriesCmd");
IntCommandSlot poiSubCategorySelectCmd("CPoiSubCategorySelectCmd");

// Dialog navigation.
FillerSlot complexListFillerCmd("CComplexListFillerCmd");
FormatterSlot fastAccessPopupFormatter("CFastAccessPopupFormatter");
SwitchToSlot zorvatSwitchToLanguageSelectionDialogCommand("CZorvatSwitchToLanguageSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDistanceunitSelectionDialogCommand("CZorvatSwitchToDistanceunitSelectionDialogCommand");
SwitchToSlot zorvatSwitchToTimenotationSelectionDialogCommand("CZorvatSwitchToTimenotationSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDimmerSelectionDialogCommand("CZorvatSwitchToDimmerSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDeleteRoutesDialogCommand("CZorvatSwitchToDeleteRoutesDialogCommand");
SwitchToSlot zorvatSwitchToLoadRouteCommand("CZorvatSwitchToLoadRouteCommand");
// The text is the plain class name, without the For of the variable, so the log names the class
// that is wanted; For only tells this slot from the shell's zorvatHandleTMCStatusCmd.
IntCommandSlot zorvatHandleTMCStatusCmdFor("CZorvatHandleTMCStatusCmd");
CallSlot<bool()> searchInfoProviderAvailable("SearchManager::GetInfoProvider");
FillerSlot zorvatBluetoothPhoneButtonFillerCmd("CZorvatBluetoothPhoneButtonFillerCmd");
CreatorSlot<CNavListSearchCommand*(int32_t value)> routeNameSearchCmd("CRouteNameSearchCmd");
CreatorSlot<CGUICommand*(int32_t objectId, const CGUIString& text)> zorvatBTCallingDialogFillerCmd(
    "CZorvatBTCallingDialogFillerCmd");

// Map screen fillers.
IntCommandSlot navClickedMapCtrlCommandFor("CNavClickedMapCtrlCommand");

// Guidance fillers of the map screen.
CreatorSlot<CGUICommand*(int32_t, int32_t, int32_t, int32_t, CGUICommand*)> navCloseRollMenuCommandFor(
    "CNavCloseRollMenuCommand");

// Requesters.
CreatorSlot<CGUICommand*(CGUICommand*, CGUICommand*, CGUICommand*, CGUIObject*, CNavRequester*, bool)> destructorCommand(
    "CDestructorCommand");
CreatorSlot<CGUICommand*(CGUICommand*, CGUICommand*, CGUICommand*)> userActionReportingCommand(
    "CUserActionReportingCommand");
CallSlot<void(CGUICommand*, CGUICommand*, CGUICommand*)> userActionReportingSetTargets(
    "CUserActionReportingCommand::SetTargets");
CreatorSlot<CGUICommand*(CGUICommand*)> listBoxSelectionCmd("CListBoxSelectionCmd");
// The unique_ptr parameter is why CFormatter.h is included: destroying such an argument needs the
// complete class, not just its forward declaration.
CreatorSlot<PopupBoundFiller*(CGUICompositeObject*, std::unique_ptr<CFormatter>, CGUICommand*, bool)> listBoxFillerCmd(
    "CListBoxFillerCmd");
CreatorSlot<CBaseFillerCmd*(int32_t, int32_t, CGUICommand*)> zorvatEventActionFillerCmd("CZorvatEventActionFillerCmd");
FillerSlot zorvatBTIncomingCallDialogFillerCmd("CZorvatBTIncomingCallDialogFillerCmd");
CreatorSlot<CGUICommand*(int32_t, const CGUIString&, CGUICommand*)> zorvatStoreSettingCmdFor("CZorvatStoreSettingCmd");
// Settings pages.
CreatorSlot<CGUICommand*(int32_t, CountedPtr<CSettingsPage>)> commitSettingsPageCmd("CCommitSettingsPageCmd");

// Settings list and traffic fillers.
CreatorSlot<CGUICommand*(CNavSettingsControl*)> navHandleSettingsControlCommandsFor(
    "CNavHandleSettingsControlCommands");
// The type tells only that three integers are expected. Their meaning and order stand in the
// header's comment, and the compiler cannot notice a swapped pair.
IntIntIntCommandSlot navHandleSettings2PopupCmdFor("CNavHandleSettings2PopupCmd");
IntIntCommandSlot navHandleTMCDetailPopupCmdFor("CNavHandleTMCDetailPopupCmd");
IntCommandSlot navToggleTMCMessageModeCmdFor("CNavToggleTMCMessageModeCmd");

// Destination confirmation and list fillers.
CreatorSlot<CBaseFillerCmd*(int32_t, std::unique_ptr<CFormatter>, bool, bool, bool)> zorvatBluetoothButtonEnableFillerCmd(
    "CZorvatBluetoothButtonEnableFillerCmd");
IntCommandSlot zorvatChangeButtonStateCmd("CZorvatChangeButtonStateCmd");
IntIntIntCommandSlot zorvatSelectAllNoneFromListCmd("CZorvatSelectAllNoneFromListCmd");

// Popup handlers.
FormatterSlot targetSelectionFormatter("CTargetSelectionFormatter");
FormatterSlot targetConfirmationFormatter("CTargetConfirmationFormatter");
// Map and confirmation switches.
IntCommandSlot navHandleMapOptionsCmdFor("CNavHandleMapOptionsCmd");
IntIntIntCommandSlot zorvatHandleConfirmationOptionsCmdFor("CZorvatHandleConfirmationOptionsCmd");
CreatorSlot<CGUICommand*(int32_t first, int32_t second, int32_t third, bool flag1, bool flag2, bool flag3,
                         bool flag4)>
    navHandleSaveTargetPopupCmdFor("CNavHandleSaveTargetPopupCmd");

}  // namespace upper
