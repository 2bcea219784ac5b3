#pragma once
// The dialog commands and fillers construct classes of later dialog work and of the phone
// (above this library). Each such class has a creator slot here, in the style of the
// shell's: the library that builds the class fills the slot from its registration function,
// tests fill it with stubs, and an empty slot logs "UpperClasses: no creator for <class>."
// and creates nothing. A class that already has a slot in app/shell/UpperClasses.h uses
// that one; none is declared twice.
#include <cstdint>

#include "app/shell/UpperClasses.h"

class CGUICommand;
class CSettingsPage;
class CNavSettingsControl;

namespace upper {

// Dialog navigation.
// CComplexListFillerCmd (list object ID, formatter it owns): the list filler that the list
// search commands hand to their searches.
extern FillerSlot complexListFillerCmd;
// CFastAccessPopupFormatter (): the rows of the POI search lists.
extern FormatterSlot fastAccessPopupFormatter;
// The switch-to commands of the two switch tables that later dialog work builds, each made
// with (old dialog ID, trigger object ID) and parent object 1; the class takes the trigger
// where it uses one. The tables' rows call these until the classes land.
using SwitchToSlot = CreatorSlot<CGUICommand*(int32_t oldDialogId, int32_t triggerObjectId)>;
extern SwitchToSlot navSwitchToStoredTargetsDialogCommand,
    navSwitchToInACityCommand,
    navSwitchToInACountryCommand,
    navSwitchToMapDialogCommand,
    navSwitchToPoiSearchDialogCommand,
    navSwitchToRecentTargetsCommand,
    navSwitchToTargetInputDialogCommand,
    navSwitchToTargetSelectionDialogCommand,
    navSwitchToAbstractRoutePlanningDialogCommand,
    navSwitchToLoadRouteCommand,
    navSwitchToSettingsDialogCommand,
    zorvatSwitchToRoutePlanningDialogCommand,
    zorvatSwitchToTMCDialogCommand,
    zorvatSwitchToBluetoothCallingDialogCommand,
    zorvatSwitchToLanguageSelectionDialogCommand,
    zorvatSwitchToDistanceunitSelectionDialogCommand,
    zorvatSwitchToTimenotationSelectionDialogCommand,
    zorvatSwitchToDimmerSelectionDialogCommand,
    zorvatSwitchToConfirmationDialogCommand,
    zorvatSwitchToTargetInputWizardCommand,
    zorvatSwitchToPoiSearchNationDialogCommand,
    zorvatSwitchToPoiSearchCityDialogCommand,
    zorvatSwitchToNameSearchDialogCommand,
    zorvatSwitchToDeleteRoutesDialogCommand,
    zorvatSwitchToLoadRouteCommand,
    zorvatSwitchToDemoDialogCommand,
    zorvatSwitchToRecentTargetsSelectionDialogCommand,
    zorvatSwitchToDeleteRecentTargetsDialogCommand,
    zorvatSwitchToDestinationMenuCommand,
    zorvatSwitchToMoreDestinationsCommand,
    zorvatSwitchToRouteStopMenuCommand,
    zorvatSwitchToMoreRouteStopsCommand,
    zorvatSwitchToTMCStatusDialogCommand,
    zorvatSwitchToCountryInfoDialogCommand,
    zorvatSwitchToDisclaimerDialogCommand,
    zorvatSwitchToDemoModel1DialogCommand;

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

// Settings pages.
// CCommitSettingsPageCmd (mode, page): writes the page's choice and applies it; the map
// choice page's Save queues it in mode 0.
extern CreatorSlot<CGUICommand*(int32_t mode, CountedPtr<CSettingsPage> page)> commitSettingsPageCmd;

// Settings list and traffic fillers.
// CNavHandleSettingsControlCommands (the settings control it is bound to): a settings
// row's click command.
extern CreatorSlot<CGUICommand*(CNavSettingsControl* control)> navHandleSettingsControlCommandsFor;
// CNavHandleTMCDetailPopupCmd (action, message ID): the traffic detail popup's handler.
extern IntIntCommandSlot navHandleTMCDetailPopupCmdFor;
// CNavToggleTMCMessageModeCmd (message ID): a traffic row's avoid toggle.
extern IntCommandSlot navToggleTMCMessageModeCmdFor;

}  // namespace upper
