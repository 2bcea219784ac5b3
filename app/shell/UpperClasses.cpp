/*
 * Defines the slots through which the shell makes commands, controls, formatters and dialog
 * states, or calls operations, without including the headers of the classes concerned. Each slot
 * is constructed with a text that names its class or operation, and nothing here fills one. The
 * two functions at the top are the reports for a gap: a missing creator is logged and the program
 * goes on, a missing operation throws. A caller of Create therefore has to expect null, as the
 * window procedure does.
 */
#include "app/shell/UpperClasses.h"

#include "foundation/errors/CGUITrace.h"

namespace upper {

// Returns to the caller after logging, so whoever asked for the object has to cope with getting
// none. For "CNavMap" the message reads "UpperClasses: no creator for CNavMap." after the "ERROR:
// " prefix.
void LogMissingCreator(const char* className) {
    // LogError hands back an exception object; dropping it is what makes this a log entry and not
    // a throw.
    static_cast<void>(CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString("UpperClasses: no creator for ") + className + ".\n"));
}

// Leaves by the exception that LogError made, so a caller that should get a value, as from
// navMapGetMapMode, is not handed an invented one.
void ThrowMissingOperation(const char* operation) {
    throw CGUITrace::GetInstance().LogError("ERROR: ",
                                            CGUIString("UpperClasses: no operation for ") + operation + ".\n");
}

// The template argument is the creator's signature: no arguments here, and a CGUICommand pointer
// back. Objects at this scope are constructed in the order written, but with no fixed order
// against other source files, so another file's static initialiser cannot count on them unless
// their construction is constant.
CreatorSlot<CGUICommand*()> navSelectorDescriptionCmd("CNavSelectorDescriptionCmd");
// The four integers share a type, so the compiler does not notice two of them in the wrong order.
CallSlot<void(CGUIObject*, int32_t, int32_t, int32_t, int32_t)> navKeyboardSetKeyboardLayouts(
    "CNavKeyboard::SetKeyboardLayouts");
// Both objects are plain CGUIObject pointers, so swapping them would compile; the signature does
// not say which is which.
CallSlot<void(CGUIObject*, CGUIObject*, int32_t)> navComplexListSetKeyboard("CNavComplexList::SetKeyboard");

// Gives an IHardwareKeyListener and not a command, so the result cannot go to QueueCommand.
CreatorSlot<IHardwareKeyListener*()> hardwareKeyMapListener("CHardwareKeyMapListener");
// The string is passed by reference, so an operation that keeps it past the call has to copy it.
CallSlot<void(int32_t, const std::wstring&)> searchManagerSetStartReference("SearchManager::SetStartReference");
CallSlot<void()> searchManagerRemoveListeners("SearchManager::RemoveListeners");
// The text names DestroyInstance although the slot is called a release; search a log by the text,
// not by the variable name.
CallSlot<void()> searchManagerRelease("SearchManager::DestroyInstance");
CallSlot<void()> formatterLookupRelease("CFormatterLookup::ReleaseInstance");
CallSlot<void()> editionObjectFactoryRelease("CEditionObjectFactory::ReleaseInstance");

// The classes of the factories' ID tables.
ControlSlot navRollMenu("CNavRollMenu");
// The control slots share one type, so a creator put into the wrong slot, or the wrong slot asked,
// compiles without a word. The variable and its text are the guide to which control is meant.
ControlSlot navGenericButton("CNavGenericButton");
ControlSlot navFadeRectangle("CNavFadeRectangle");
ControlSlot navEnlargeMenu("CNavEnlargeMenu");
ControlSlot navComplexList("CNavComplexList");
ControlSlot navTextInfo("CNavTextInfo");
ControlSlot navIconInfo("CNavIconInfo");
ControlSlot navInfo("CNavInfo");
ControlSlot navIntersection("CNavIntersection");
ControlSlot navTextFieldAndImageButton("CNavTextFieldAndImageButton");
ControlSlot navTextField3("CNavTextField3");
// This slot makes the control; the operation on it, navKeyboardSetKeyboardLayouts, sits in a slot
// of its own and has to be filled separately.
ControlSlot navKeyboard("CNavKeyboard");
ControlSlot navPageView("CNavPageView");
ControlSlot navDbTextField("CNavDbTextField");
ControlSlot navSearchInputField("CNavSearchInputField");
ControlSlot navScrollBar("CNavScrollBar");
ControlSlot navExtended2LineTextField("CNavExtended2LineTextField");
ControlSlot navMap("CNavMap");
ControlSlot navSchematic("CNavSchematic");
ControlSlot navGenericButtonExt("CNavGenericButtonExt");
ControlSlot navScrollableList("CNavScrollableList");
ControlSlot navHorizontalCyclicControl("CNavHorizontalCyclicControl");
ControlSlot navVolume("CNavVolume");
ControlSlot navImage("CNavImage");
ControlSlot navSignPostControl("CNavSignPostControl");
ControlSlot navRepositionCompositeObject("CNavRepositionCompositeObject");
ControlSlot navToolToggle("CNavToolToggle");
ControlSlot navGenericButtonToggle("CNavGenericButtonToggle");
ControlSlot navExtended3LineTextField("CNavExtended3LineTextField");
ControlSlot navSettingsControl("CNavSettingsControl");
ControlSlot navAnimatedPopup("CNavAnimatedPopup");
ControlSlot navSelectionControl("CNavSelectionControl");
ControlSlot navPictureAnimator("CNavPictureAnimator");
ControlSlot navAbstractRouteControl("CNavAbstractRouteControl");
ControlSlot navCountdown("CNavCountdown");
ControlSlot navKeyInputField("CNavKeyInputField");
ControlSlot navTextField("CNavTextField");
ControlSlot navTMCEntryControl("CNavTMCEntryControl");
ControlSlot navTargetInputDialog("CNavTargetInputDialog");
ControlSlot nav2LineTextFieldStore("CNav2LineTextFieldStore");
ControlSlot navLoadRouteDialog("CNavLoadRouteDialog");
ControlSlot navRecentDestinationsDialog("CNavRecentDestinationsDialog");
ControlSlot navAddressbookDialog("CNavAddressbookDialog");
ControlSlot navTextFieldAutoFontSize("CNavTextFieldAutoFontSize");
ControlSlot zorvatCallVolume("CZorvatCallVolume");
// Nothing here ties this slot to navVolume, so filling one leaves the other as it was.
ControlSlot zorvatVolume("CZorvatVolume");
ControlSlot zorvatTextField("CZorvatTextField");
ControlSlot zorvatPoiSearchDialog("CZorvatPoiSearchDialog");
ControlSlot zorvatPoiSearchCityDialog("CZorvatPoiSearchCityDialog");
ControlSlot zorvatTargetInputDialog("CZorvatTargetInputDialog");
ControlSlot zorvatPhoneKeyboard("CZorvatPhoneKeyboard");
ControlSlot zorvatPoiSearchNearbyByNameDialog("CZorvatPoiSearchNearbyByNameDialog");
ControlSlot zorvatImage("CZorvatImage");
ControlSlot zorvatLevelIndicator("CZorvatLevelIndicator");
ControlSlot navImageAnimator("CNavImageAnimator");
ControlSlot zorvatCallTime("CZorvatCallTime");
ControlSlot timeTextField("CTimeTextField");
ControlSlot zorvatTimerButton("CZorvatTimerButton");
ControlSlot zorvatDemoControl("CZorvatDemoControl");
// The text has a small i after CZorvat, so a case-sensitive search for CZorvatIndicatorBar misses
// it.
ControlSlot zorvatindicatorBar("CZorvatindicatorBar");
// Slots of this type are called with Create() and no arguments, as the window procedure does with
// zorvatLeaveNavigationCmd, so the command has to find out by itself what it works on.
CommandSlot navOpenRollMenuCommand("CNavOpenRollMenuCommand");
CommandSlot navCloseRollMenuCommand("CNavCloseRollMenuCommand");
CommandSlot navCloseOpenRollMenuCommand("CNavCloseOpenRollMenuCommand");
CommandSlot navOpenAnimatePopupCommand("CNavOpenAnimatePopupCommand");
// Shares its text with navCloseAnimatePopupCommandFor further down, which takes arguments. A log
// line with the text alone does not tell which of the two is empty.
CommandSlot navCloseAnimatePopupCommand("CNavCloseAnimatePopupCommand");
// One of three slots of this type, with zorvatSwitchDialogCommand and editionSwitchCommand. They
// look alike to the compiler, so the choice of the right one rests with the caller.
SwitchDialogSlot navSwitchDialogCommand("CNavSwitchDialogCommand");
CommandSlot navOpenEnlargeMenuCommand("CNavOpenEnlargeMenuCommand");
CommandSlot navCloseEnlargeMenuCommand("CNavCloseEnlargeMenuCommand");
CommandSlot navKeyboardCommand("CNavKeyboardCommand");
CommandSlot navShowTaskbarCommand("CNavShowTaskbarCommand");
// The search list slots do not share one type: 11, 17 and 18 are IntCommandSlot, 16 is
// IntIntCommandSlot and 19 is IntIntIntCommandSlot. Check the type before copying a call from one
// to another.
IntCommandSlot searchList11Cmd("CSearchList11Cmd");
CommandSlot navCloseEraseTargetCommand("CNavCloseEraseTargetCommand");
// The two slots for the additional map popup are IntCommandSlot, while the erase-target pair
// around them is plain CommandSlot.
IntCommandSlot navCloseMapPopupAdditionalCommand("CNavCloseMapPopupAdditionalCommand");
IntCommandSlot navOpenMapPopupAdditionalCommand("CNavOpenMapPopupAdditionalCommand");
CommandSlot navOpenEraseTargetCommand("CNavOpenEraseTargetCommand");
IntIntCommandSlot searchList16Cmd("CSearchList16Cmd");
IntCommandSlot searchList17Cmd("CSearchList17Cmd");
IntCommandSlot searchList18Cmd("CSearchList18Cmd");
IntIntIntCommandSlot searchList19Cmd("CSearchList19Cmd");
IntIntCommandSlot namedPoiSearchListCmd("CNamedPoiSearchListCmd");
IntIntCommandSlot poiCategorySearchListCmd("CPoiCategorySearchListCmd");
CommandSlot navClickedMapCtrlCommand("CNavClickedMapCtrlCommand");
CommandSlot navCloseRoutePlanningSubMenuCommand("CNavCloseRoutePlanningSubMenuCommand");
CommandSlot navOpenCloseCountryListCommand("CNavOpenCloseCountryListCommand");
CommandSlot navHandleRoutePlanningPopupCommand("CNavHandleRoutePlanningPopupCommand");
CommandSlot navHandleMapOptionsCmd("CNavHandleMapOptionsCmd");
CommandSlot navLoadPopupCmd("CNavLoadPopupCmd");
CommandSlot navDestroyPopupCmd("CNavDestroyPopupCmd");
CommandSlot navHandleGPSPopupCmd("CNavHandleGPSPopupCmd");
CommandSlot navAddressBookOptionsCmd("CNavAddressBookOptionsCmd");
CommandSlot navHandleRouteManagerCmd("CNavHandleRouteManagerCmd");
CommandSlot navHandleSettingsControlCommands("CNavHandleSettingsControlCommands");
CommandSlot navHandleSaveTargetPopupCmd("CNavHandleSaveTargetPopupCmd");
CommandSlot navHandleInfoPopupCmd("CNavHandleInfoPopupCmd");
CommandSlot navHandleStoreRoutePopupCmd("CNavHandleStoreRoutePopupCmd");
// navHandleSettingsPopupCmdFor has the same text and another signature; navHandleSettings2PopupCmd
// below is a slot for a different class.
CommandSlot navHandleSettingsPopupCmd("CNavHandleSettingsPopupCmd");
CommandSlot navHandleSettings2PopupCmd("CNavHandleSettings2PopupCmd");
CommandSlot navHandleHorizontalCyclicCommands("CNavHandleHorizontalCyclicCommands");
CommandSlot navHandleFastAccessPopupCmd("CNavHandleFastAccessPopupCmd");
CommandSlot navDeleteRouteCmd("CNavDeleteRouteCmd");
CommandSlot navHandleTMCStatusPopupCmd("CNavHandleTMCStatusPopupCmd");
CommandSlot issueMP3PlayerCmd("CIssueMP3PlayerCmd");
// Two slots carry the text CMessageBoxRequester: this one and messageBoxRequest, which takes a
// MessageBoxRequest. Filling one does not fill the other.
CommandSlot messageBoxRequester("CMessageBoxRequester");
CommandSlot navQuitProgramCommand("CNavQuitProgramCommand");
CommandSlot navHandleTMCInformationSelectionPopupCmd("CNavHandleTMCInformationSelectionPopupCmd");
CommandSlot naviControllerKeyCommand("CNaviControllerKeyCommand");
CommandSlot navAdjustVolumeBarCmd("CNavAdjustVolumeBarCmd");
CommandSlot handleSettingOptionsCommands("CHandleSettingOptionsCommands");
CommandSlot navExecSearchDiaFillerCmd("CNavExecSearchDiaFillerCmd");
CommandSlot navValidateIntermediateSearchResultStreamableCmd("CNavValidateIntermediateSearchResultStreamableCmd");
CommandSlot zorvatOpenAnimatePopupMenuCommand("CZorvatOpenAnimatePopupMenuCommand");
CommandSlot zorvatCloseAnimatePopupMenuCommand("CZorvatCloseAnimatePopupMenuCommand");
CommandSlot zorvatCloseOpenPopupMenuCommand("CZorvatCloseOpenPopupMenuCommand");
// The text lacks the leading C of its neighbours, as do those of zorvatDemoManagerCommand and
// zorvatMapOptionsFiller, so a log search for CZorvat misses these three.
SwitchDialogSlot zorvatSwitchDialogCommand("ZorvatSwitchDialogCommand");
CommandSlot zorvatBluetoothStartStopCommand("CZorvatBluetoothStartStopCommand");
CommandSlot zorvatBluetoothStartSearchDeviceCommand("CZorvatBluetoothStartSearchDeviceCommand");
CommandSlot zorvatBluetoothStopSearchDeviceCommand("CZorvatBluetoothStopSearchDeviceCommand");
CommandSlot zorvatBluetoothDiscoverableCommand("CZorvatBluetoothDiscoverableCommand");
PlaceCallSlot zorvatBluetoothPlaceCallCommand("CZorvatBluetoothPlaceCallCommand");
CommandSlot zorvatToggleWizardBtnCommand("CZorvatToggleWizardBtnCommand");
CommandSlot zorvatExecSearchDiaFillerCmd("CZorvatExecSearchDiaFillerCmd");
CommandSlot zorvatBluetoothRejectCallCommand("CZorvatBluetoothRejectCallCommand");
CommandSlot zorvatBluetoothAcceptCallCommand("CZorvatBluetoothAcceptCallCommand");
// Ending a call uses an IntCommandSlot, while rejecting and accepting above use a plain
// CommandSlot, so the three calls are not written alike.
IntCommandSlot zorvatBluetoothEndCallCommand("CZorvatBluetoothEndCallCommand");
CommandSlot callPopupRequester("CCallPopupRequester");
CommandSlot zorvatHandleConfirmationOptionsCmd("CZorvatHandleConfirmationOptionsCmd");
CommandSlot zorvatPhoneKeyboardCommand("CZorvatPhoneKeyboardCommand");
CommandSlot zorvatBluetoothClearConnectInfoCommand("CZorvatBluetoothClearConnectInfoCommand");
CommandSlot zorvatBluetoothAudioConnectCommand("CZorvatBluetoothAudioConnectCommand");
IntCommandSlot zorvatBluetoothAudioDisconnectCommand("CZorvatBluetoothAudioDisconnectCommand");
IntIntCommandSlot zorvatBluetoothCallPresetCommand("CZorvatBluetoothCallPresetCommand");
CommandSlot zorvatBluetoothCallCurrentDestinationCommand("CZorvatBluetoothCallCurrentDestinationCommand");
CommandSlot zorvatWizardListCommand("CZorvatWizardListCommand");
CommandSlot zorvatBluetoothCancelSearchDeviceCommand("CZorvatBluetoothCancelSearchDeviceCommand");
CommandSlot zorvatPhoneBook93Cmd("CZorvatPhoneBook93Cmd");
CommandSlot zorvatPhoneBook94Cmd("CZorvatPhoneBook94Cmd");
CommandSlot zorvatPhoneBookSelectAllCmd("CZorvatPhoneBookSelectAllCmd");
CommandSlot zorvatPhoneBookDeselectAllCmd("CZorvatPhoneBookDeselectAllCmd");
CommandSlot zorvatEraseListEntriesCommand("CZorvatEraseListEntriesCommand");
CommandSlot zorvatDeleteRecentCallCmd("CZorvatDeleteRecentCallCmd");
IntCommandSlot zorvatBluetoothPasswordHandleCommand("CZorvatBluetoothPasswordHandleCommand");
CommandSlot zorvatPressHomeButtonCommand("CZorvatPressHomeButtonCommand");
CommandSlot zorvatPhoneBook101Cmd("CZorvatPhoneBook101Cmd");
CommandSlot zorvatPhoneBook102Cmd("CZorvatPhoneBook102Cmd");
// The start counterpart, zorvatBluetoothRealStartCmd, is a FollowUpCommandSlot, so a call to one
// is no pattern for the other.
IntCommandSlot zorvatBluetoothRealStopCommand("CZorvatBluetoothRealStopCommand");
CommandSlot zorvatBluetoothPasswordSettingsCommand("CZorvatBluetoothPasswordSettingsCommand");
IntCommandSlot zorvatBluetoothPasswordModeCommand("CZorvatBluetoothPasswordModeCommand");
CommandSlot zorvatDeleteRecentCallConfirmationCmd("CZorvatDeleteRecentCallConfirmationCmd");
CommandSlot zorvatDeletePhoneBookEntriesConfirmationCmd("CZorvatDeletePhoneBookEntriesConfirmationCmd");
CommandSlot zorvatValidateBluetoothStreamableCmd("CZorvatValidateBluetoothStreamableCmd");
IntCommandSlot zorvatBluetoothConfirmCancelSearchDeviceCommand("CZorvatBluetoothConfirmCancelSearchDeviceCommand");
FollowUpCommandSlot zorvatBluetoothRealStartCmd("CZorvatBluetoothRealStartCmd");
CommandSlot zorvatStoreSettingCmd("CZorvatStoreSettingCmd");
CommandSlot navOpenAnimatePopupExtCommand("CNavOpenAnimatePopupExtCommand");
CommandSlot zorvatDemoManagerCommand("ZorvatDemoManagerCommand");
CommandSlot zorvatHandleGPSPopupCmd("CZorvatHandleGPSPopupCmd");
CommandSlot zorvatHandleTMCStatusCmd("CZorvatHandleTMCStatusCmd");
CommandSlot zorvatEraseTargetCommand("CZorvatEraseTargetCommand");
CommandSlot zorvatEraseRoutesConfirmationCmd("CZorvatEraseRoutesConfirmationCmd");
IntCommandSlot zorvatCheckRunningSimulationCommand("CZorvatCheckRunningSimulationCommand");
CommandSlot zorvatNavigateBtnCommand("CZorvatNavigateBtnCommand");
CommandSlot zorvatDisclaimerOKBtnCommand("CZorvatDisclaimerOKBtnCommand");

// The text names a factory method and not a class, as do those of editionStartupCommand and
// editionCompassFormatter; look for the method when it turns up in a log.
SwitchDialogSlot editionSwitchCommand("CEditionObjectFactory::CreateSwitchCommand");
// The three integers can be swapped unnoticed. The command comes last, while
// navOpenAnimatePopupCommandFor has a bool after it.
CreatorSlot<CGUICommand*(int32_t, int32_t, int32_t, CGUICommand*)> navCloseAnimatePopupCommandFor(
    "CNavCloseAnimatePopupCommand");
CommandSlot updateDayNightModeCmd("CUpdateDayNightModeCmd");
// The one creator in the table that returns a CDialogState, so its result is not something for
// QueueCommand.
CreatorSlot<CDialogState*(int32_t, int32_t)> mapDialogState("CMapDialogState");
// Asks a given control for its map mode, while adjustMapViewGetMapMode takes no control. They are
// separate operations, and nothing here makes their answers agree.
CallSlot<int32_t(CGUIObject*)> navMapGetMapMode("CNavMap::GetMapMode");

// The void pointer switches off type checking: a pointer to any object compiles, so caller and
// operation have to agree on what it points to.
CallSlot<bool(void*)> navGfxWrapCreate("CNavGfxWrap::CreateInstance");
CommandSlot editionStartupCommand("CEditionObjectFactory::CreateStartupCommand");
CallSlot<void(CGUIObject*, bool)> navPictureAnimatorStartAnimation("CNavPictureAnimator::StartAnimation");
CallSlot<void()> bluetoothManagerShutDown("CBluetoothManagerImpl::ShutDown");
// Asked for by MainWndProc when the leave message comes, and run through ExecuteOnce; with no
// command made, the message has no effect.
CommandSlot zorvatLeaveNavigationCmd("CZorvatLeaveNavigationCmd");
// Its command goes onto the command handler's queue instead, after the window has been asked to
// the front.
CommandSlot zorvatReturnToNavigationCmd("CZorvatReturnToNavigationCmd");
IntCommandSlot zorvatHardwareKeyCmd("CZorvatHardwareKeyCmd");
IntCommandSlot adjustMapViewCmd("CAdjustMapViewCmd");
CallSlot<int32_t()> adjustMapViewGetMapMode("CAdjustMapViewCmd::GetMapMode");
FollowUpCommandSlot zorvatCheckMapModeBeforeCalculatingCommand("CZorvatCheckMapModeBeforeCalculatingCommand");
IntCommandSlot routePlanCalculationCmd("CRoutePlanCalculationCmd");
CommandSlot showRoutePlanCmd("CShowRoutePlanCmd");
IntIntCommandSlot navMapModeChangeCommand("CNavMapModeChangeCommand");
IntCommandSlot navMapModeSwitchFromDiaCmd("CNavMapModeSwitchFromDiaCmd");
FollowUpCommandSlot navCheckGPSSignalRequester("CNavCheckGPSSignalRequester");
// The request may be a temporary of the caller's, so a creator keeping anything from it has to
// copy it within the call.
CreatorSlot<CGUICommand*(const MessageBoxRequest&)> messageBoxRequest("CMessageBoxRequester");
CreatorSlot<CGUICommand*(const ListBoxRequest&)> listBoxRequester("CListBoxRequester");
IntCommandSlot navExecSearchDiaFillerCmdFor("CNavExecSearchDiaFillerCmd");
IntIntIntCommandSlot zorvatExecSearchDiaFillerCmdFor("CZorvatExecSearchDiaFillerCmd");
// Takes exactly nine integers. A shorter braced list compiles and fills up with zeros: {4, 7}
// arrives as 4, 7 and seven zeros.
CreatorSlot<CGUICommand*(const std::array<int32_t, 9>&)> zorvatListSelectionCmd("CZorvatListSelectionCmd");
CallSlot<std::vector<std::wstring>(const ITargetPtr&)> targetFormatterGetEntries("CTargetFormatter::GetEntries");
CreatorSlot<CGUICommand*(int32_t, CGUIObject*, bool, CGUICommand*)> navDestroyPopupCmdFor("CNavDestroyPopupCmd");
CreatorSlot<CGUICommand*(int32_t, bool)> poiAlongRouteStepCmd("CPoiAlongRouteStepCmd");

// The map interface's filler sets.
FormatterSlot indicatorBarFormatter("CIndicatorBarFormatter");
// Formatter and filler slots are separate entries, for example headerFormatter and
// headerFillerCmd. Filling the one leaves the other as it was, so both have to be seen to.
FormatterSlot mapCenterPointFormatter("CMapCenterPointFormatter");
// The centre-on-position button's: grayed while there is no fix.
FormatterSlot checkGPSSignalFormatter("CCheckGPSSignalFormatter");
FormatterSlot onMapSelectedTargetFormatter("COnMapSelectedTargetFormatter");
FormatterSlot mapOptionsFormatter("CMapOptionsFormatter");
FormatterSlot calculateRouteModeFormatter("CCalculateRouteModeFormatter");
FormatterSlot timeFormatter("CTimeFormatter");
FormatterSlot statusBatteryFormatter("CStatusBatteryFormatter");
FormatterSlot statusTMCFormatter("CStatusTMCFormatter");
FormatterSlot volumeFormatter("CVolumeFormatter");
FormatterSlot statusBluetoothFormatter("CStatusBluetoothFormatter");
FormatterSlot statusBluetoothDeviceFormatter("CStatusBluetoothDeviceFormatter");
FormatterSlot checkCalculationFormatter("CCheckCalculationFormatter");
FormatterSlot headerFormatter("CHeaderFormatter");
FormatterSlot mapSpeedFormatter("CMapSpeedFormatter");
FormatterSlot directionFieldFormatter("CDirectionFieldFormatter");
FormatterSlot tripIndicatorFormatter("CTripIndicatorFormatter");
FormatterSlot fromStreetFormatter("CFromStreetFormatter");
FormatterSlot toStreetFormatter("CToStreetFormatter");
FormatterSlot schematicFormatter("CSchematicFormatter");
FormatterSlot tmcNextManualCollisionFormatter("CTMCNextManualCollisionFormatter");
FormatterSlot mapPhoneButtonFormatter("CMapPhoneButtonFormatter");
FormatterSlot abstractRouteFormatter("CAbstractRouteFormatter");
FormatterSlot editionCompassFormatter("CEditionObjectFactory::CreateCompassFormatter");
FillerSlot zorvatIndicatorBarFillerCmd("CZorvatIndicatorBarFillerCmd");
FillerSlot centerGPSFillerCmd("CCenterGPSFillerCmd");
FillerSlot onMapSelectedTargetFillerCmd("COnMapSelectedTargetFillerCmd");
FillerSlot zorvatMapOptionsFiller("ZorvatMapOptionsFiller");
FillerSlot calculateRouteModeFillerCmd("CCalculateRouteModeFillerCmd");
FillerSlot zorvatTimeFillerCmd("CZorvatTimeFillerCmd");
FillerSlot statusBatteryFillerMapCmd("CStatusBatteryFillerMapCmd");
FillerSlot statusDirectionFillerCmd("CStatusDirectionFillerCmd");
FillerSlot statusGPSFillerMapCmd("CStatusGPSFillerMapCmd");
FillerSlot statusTMCFillerMapCmd("CStatusTMCFillerMapCmd");
FillerSlot statusMuteFillerMapCmd("CStatusMuteFillerMapCmd");
FillerSlot mapCtrlFillerCmd("CMapCtrlFillerCmd");
FillerSlot zorvatVolumeFillerCmd("CZorvatVolumeFillerCmd");
FillerSlot zorvatStatusBluetoothFillerCmd("CZorvatStatusBluetoothFillerCmd");
FillerSlot zorvatStatusBluetoothConnectedDeviceFillerCmd("CZorvatStatusBluetoothConnectedDeviceFillerCmd");
FillerSlot checkCalculationFillerCmd("CCheckCalculationFillerCmd");
FillerSlot headerFillerCmd("CHeaderFillerCmd");
FillerSlot zorvatMapSpeedFillerCmd("CZorvatMapSpeedFillerCmd");
FillerSlot zorvatMapDirectionFieldFillerCmd("CZorvatMapDirectionFieldFillerCmd");
FillerSlot tripIndicatorFillerCmd("CTripIndicatorFillerCmd");
FillerSlot fromStreetFooterFillerCmd("CFromStreetFooterFillerCmd");
FillerSlot toStreetFooterFillerCmd("CToStreetFooterFillerCmd");
FillerSlot schematicFillerCmd("CSchematicFillerCmd");
FillerSlot tmcNextManualCollisionFillerCmd("CTMCNextManualCollisionFillerCmd");
FillerSlot zorvatMapButtonTMCFillerCmd("CZorvatMapButtonTMCFillerCmd");
FillerSlot zorvatBluetoothCallStatusFillerCmd("CZorvatBluetoothCallStatusFillerCmd");
FillerSlot zorvatAbstractRouteFillerMapCmd("CZorvatAbstractRouteFillerMapCmd");
UpdateCommandSlot routePlanningListUpdateCmd("CRoutePlanningListUpdateCmd");
UpdateCommandSlot mapButtonTMCUpdateCmd("CMapButtonTMCUpdateCmd");
UpdateCommandSlot abstractRouteUpdateCmd("CAbstractRouteUpdateCmd");
UpdateCommandSlot volumeUpdateCmd("CVolumeUpdateCmd");
UpdateCommandSlot statusBatteryUpdateCmd("CStatusBatteryUpdateCmd");
UpdateCommandSlot timeUpdateCmd("CTimeUpdateCmd");
UpdateCommandSlot controllerEvent17UpdateCmd("CControllerEvent17UpdateCmd");
UpdateCommandSlot controllerEvent18UpdateCmd("CControllerEvent18UpdateCmd");
// The event numbers run 1, 2, 5 to 9 and 12; 3, 4, 10 and 11 have no slot here, so a number cannot
// serve as an offset into this list.
UpdateCommandSlot mapControlEvent1UpdateCmd("CMapControlEvent1UpdateCmd");
UpdateCommandSlot mapControlEvent2UpdateCmd("CMapControlEvent2UpdateCmd");
UpdateCommandSlot mapControlEvent5UpdateCmd("CMapControlEvent5UpdateCmd");
UpdateCommandSlot mapControlEvent6UpdateCmd("CMapControlEvent6UpdateCmd");
UpdateCommandSlot mapControlEvent7UpdateCmd("CMapControlEvent7UpdateCmd");
UpdateCommandSlot mapControlEvent8UpdateCmd("CMapControlEvent8UpdateCmd");
UpdateCommandSlot mapControlEvent9UpdateCmd("CMapControlEvent9UpdateCmd");
UpdateCommandSlot mapControlEvent12UpdateCmd("CMapControlEvent12UpdateCmd");
// Named a filler, yet of type UpdateCommandSlot like the entries around it, and not a FillerSlot
// like those further up.
UpdateCommandSlot bluetoothFillerCmd("CBluetoothFillerCmd");
UpdateCommandSlot bluetoothEvent13UpdateCmd("CBluetoothEvent13UpdateCmd");
UpdateCommandSlot bluetoothIconUpdateCmd("CBluetoothIconUpdateCmd");
UpdateCommandSlot zorvatBluetoothStatusUpdateCmd("CZorvatBluetoothStatusUpdateCmd");
UpdateCommandSlot bluetoothEvent18UpdateCmd("CBluetoothEvent18UpdateCmd");

// The start-up settings command's.
CommandSlot setDemoIdleTimeCmd("CSetDemoIdleTimeCmd");
CreatorSlot<CGUICommand*(bool)> setMenuAnimationPropertyCmd("CSetMenuAnimationPropertyCmd");
// The text says SetLink while the variable says connect; a report about this slot goes by the
// text.
CallSlot<void()> searchManagerConnect("SearchManager::SetLink");

// The dialog state classes'.
CreatorSlot<CGUICommand*(int32_t, int32_t, CGUICommand*, bool)> navOpenAnimatePopupCommandFor(
    "CNavOpenAnimatePopupCommand");
// The flag comes before the command here, while navOpenAnimatePopupCommandFor above has the
// command first and the flag last.
CreatorSlot<CGUICommand*(int32_t, int32_t, int32_t, bool, CGUICommand*)> navLoadPopupCmdFor("CNavLoadPopupCmd");
IntIntIntCommandSlot navHandleSettingsPopupCmdFor("CNavHandleSettingsPopupCmd");
CreatorSlot<CGUICommand*(int32_t, CGUICommand*)> deleteRoutePlanCmd("CDeleteRoutePlanCmd");
IntCommandSlot insertTargetIntoRouteCmd("CInsertTargetIntoRouteCmd");
IntCommandSlot replaceRouteTargetCmd("CReplaceRouteTargetCmd");
IntCommandSlot selectSearchModeCmd("CSelectSearchModeCmd");
CommandSlot useSelectedResultAsTargetCmd("CUseSelectedResultAsTargetCmd");
CommandSlot selectStoredTargetCmd("CSelectStoredTargetCmd");
CommandSlot selectLastTargetPlaceCmd("CSelectLastTargetPlaceCmd");
CommandSlot applyTmcChangesCmd("CApplyTmcChangesCmd");
// Returned by value, so the caller holds its own pointer, which can be empty; that is a different
// case from an empty slot, which has no operation to call.
CallSlot<quor::IntfPtr<ISearchResult>()> searchManagerGetSelectedResult("SearchManager::GetSelectedResult");
// Takes the same pointer type that searchManagerGetSelectedResult returns, so the result of one
// can be passed straight to the other.
CallSlot<void(const quor::IntfPtr<ISearchResult>&)> searchManagerSetSelectedResult("SearchManager::SetSelectedResult");
CallSlot<void(int32_t)> searchManagerSetSearchDialogMode("SearchManager::SetSearchDialogMode");
CallSlot<void(int32_t, const std::wstring&)> searchManagerSelectTargetListSource(
    "SearchManager::SelectTargetListSource");

}  // namespace upper
