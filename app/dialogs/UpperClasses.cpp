#include "app/dialogs/UpperClasses.h"

#include "app/shell/CFormatter.h"

namespace upper {

// Dialog navigation.
FillerSlot complexListFillerCmd("CComplexListFillerCmd");
FormatterSlot fastAccessPopupFormatter("CFastAccessPopupFormatter");
SwitchToSlot navSwitchToStoredTargetsDialogCommand("CNavSwitchToStoredTargetsDialogCommand");
SwitchToSlot navSwitchToInACityCommand("CNavSwitchToInACityCommand");
SwitchToSlot navSwitchToInACountryCommand("CNavSwitchToInACountryCommand");
SwitchToSlot navSwitchToMapDialogCommand("CNavSwitchToMapDialogCommand");
SwitchToSlot navSwitchToPoiSearchDialogCommand("CNavSwitchToPoiSearchDialogCommand");
SwitchToSlot navSwitchToRecentTargetsCommand("CNavSwitchToRecentTargetsCommand");
SwitchToSlot navSwitchToTargetInputDialogCommand("CNavSwitchToTargetInputDialogCommand");
SwitchToSlot navSwitchToTargetSelectionDialogCommand("CNavSwitchToTargetSelectionDialogCommand");
SwitchToSlot navSwitchToAbstractRoutePlanningDialogCommand("CNavSwitchToAbstractRoutePlanningDialogCommand");
SwitchToSlot navSwitchToLoadRouteCommand("CNavSwitchToLoadRouteCommand");
SwitchToSlot navSwitchToSettingsDialogCommand("CNavSwitchToSettingsDialogCommand");
SwitchToSlot zorvatSwitchToRoutePlanningDialogCommand("CZorvatSwitchToRoutePlanningDialogCommand");
SwitchToSlot zorvatSwitchToTMCDialogCommand("CZorvatSwitchToTMCDialogCommand");
SwitchToSlot zorvatSwitchToBluetoothCallingDialogCommand("CZorvatSwitchToBluetoothCallingDialogCommand");
SwitchToSlot zorvatSwitchToLanguageSelectionDialogCommand("CZorvatSwitchToLanguageSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDistanceunitSelectionDialogCommand("CZorvatSwitchToDistanceunitSelectionDialogCommand");
SwitchToSlot zorvatSwitchToTimenotationSelectionDialogCommand("CZorvatSwitchToTimenotationSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDimmerSelectionDialogCommand("CZorvatSwitchToDimmerSelectionDialogCommand");
SwitchToSlot zorvatSwitchToConfirmationDialogCommand("CZorvatSwitchToConfirmationDialogCommand");
SwitchToSlot zorvatSwitchToTargetInputWizardCommand("CZorvatSwitchToTargetInputWizardCommand");
SwitchToSlot zorvatSwitchToPoiSearchNationDialogCommand("CZorvatSwitchToPoiSearchNationDialogCommand");
SwitchToSlot zorvatSwitchToPoiSearchCityDialogCommand("CZorvatSwitchToPoiSearchCityDialogCommand");
SwitchToSlot zorvatSwitchToNameSearchDialogCommand("CZorvatSwitchToNameSearchDialogCommand");
SwitchToSlot zorvatSwitchToDeleteRoutesDialogCommand("CZorvatSwitchToDeleteRoutesDialogCommand");
SwitchToSlot zorvatSwitchToLoadRouteCommand("CZorvatSwitchToLoadRouteCommand");
SwitchToSlot zorvatSwitchToDemoDialogCommand("CZorvatSwitchToDemoDialogCommand");
SwitchToSlot zorvatSwitchToRecentTargetsSelectionDialogCommand("CZorvatSwitchToRecentTargetsSelectionDialogCommand");
SwitchToSlot zorvatSwitchToDeleteRecentTargetsDialogCommand("CZorvatSwitchToDeleteRecentTargetsDialogCommand");
SwitchToSlot zorvatSwitchToDestinationMenuCommand("CZorvatSwitchToDestinationMenuCommand");
SwitchToSlot zorvatSwitchToMoreDestinationsCommand("CZorvatSwitchToMoreDestinationsCommand");
SwitchToSlot zorvatSwitchToRouteStopMenuCommand("CZorvatSwitchToRouteStopMenuCommand");
SwitchToSlot zorvatSwitchToMoreRouteStopsCommand("CZorvatSwitchToMoreRouteStopsCommand");
SwitchToSlot zorvatSwitchToTMCStatusDialogCommand("CZorvatSwitchToTMCStatusDialogCommand");
SwitchToSlot zorvatSwitchToCountryInfoDialogCommand("CZorvatSwitchToCountryInfoDialogCommand");
SwitchToSlot zorvatSwitchToDisclaimerDialogCommand("CZorvatSwitchToDisclaimerDialogCommand");
SwitchToSlot zorvatSwitchToDemoModel1DialogCommand("CZorvatSwitchToDemoModel1DialogCommand");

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
CreatorSlot<PopupBoundFiller*(CGUICompositeObject*, std::unique_ptr<CFormatter>, CGUICommand*, bool)> listBoxFillerCmd(
    "CListBoxFillerCmd");
CreatorSlot<CBaseFillerCmd*(int32_t, int32_t, CGUICommand*)> zorvatEventActionFillerCmd("CZorvatEventActionFillerCmd");
FillerSlot zorvatBTIncomingCallDialogFillerCmd("CZorvatBTIncomingCallDialogFillerCmd");
// Settings pages.
CreatorSlot<CGUICommand*(int32_t, CountedPtr<CSettingsPage>)> commitSettingsPageCmd("CCommitSettingsPageCmd");

// Settings list and traffic fillers.
CreatorSlot<CGUICommand*(CNavSettingsControl*)> navHandleSettingsControlCommandsFor(
    "CNavHandleSettingsControlCommands");
IntIntCommandSlot navHandleTMCDetailPopupCmdFor("CNavHandleTMCDetailPopupCmd");
IntCommandSlot navToggleTMCMessageModeCmdFor("CNavToggleTMCMessageModeCmd");

}  // namespace upper
