/*
 * Fills the creator slots of the factories' ID tables with creators that make recording objects,
 * and clears them again. The two tuples hold pointers to the slots, FillEverySlot and
 * ClearEverySlot walk both, and the FillRecording overloads pick the control or the command
 * creator by the return type in the slot's signature. When a factory later calls a slot, its
 * creator writes to the FactoryRecord that was passed in and hands out a RecordedControl or
 * RecordedCommand, which then reports its own end to the same record. That record therefore has to
 * live until the slots are cleared.
 */
#include "tests/app/shell/factories/FactoryFixture.h"

#include <memory>
#include <tuple>

#include "gui/framework/ClassVersion.h"

// The version check comes before the base read, so a failing control stops before it takes
// anything from the stream. The flag is set last: WasRead() answers true only when the plain
// object's attributes were read completely.
void RecordedControl::ReadFromStream() {
    if (record_.failingRead == name_) CheckClassVersion((name_ + "::ReadFromStream").c_str(), 2);
    CGUIObject::ReadFromStream();
    read_ = true;
}

// A command is recorded with its arguments, so the failing class is matched as a prefix:
// "CSearchList19Cmd" plus "(" fits "CSearchList19Cmd(0, 15, 1)". The bracket keeps a class from
// matching another whose name merely begins the same way. With start position 0, rfind tries the
// front of the text only.
void RecordedCommand::ReadFromStream() {
    if (made_.rfind(record_.failingRead + "(", 0) == 0) CheckClassVersion("RecordedCommand::ReadFromStream", 2);
    read_ = true;
}

namespace {

std::string ArgumentText(int32_t value) { return std::to_string(value); }
// Needed beside the integer overload: without it a bool would be promoted and printed as 1 or 0.
std::string ArgumentText(bool value) { return value ? "true" : "false"; }
// Takes pointers of other types too, because the conversion to const void* ranks before the one to
// bool. The address is left out since it differs from run to run and no test could compare it.
std::string ArgumentText(const void* pointer) { return pointer ? "set" : "null"; }

// Builds the text a test compares, from left to right: CallText("CSearchList19Cmd", 0, 15, 1)
// gives "CSearchList19Cmd(0, 15, 1)", and a call without arguments still gets its empty brackets.
// An argument type with no fitting ArgumentText overload does not compile.
template <class... Args>
std::string CallText(const char* className, Args... args) {
    std::string text = std::string(className) + "(";
    // Empty before the first argument and ", " after it. With no arguments the fold below expands
    // to nothing and the variable goes unused, hence the attribute.
    [[maybe_unused]] const char* separator = "";
    ((text += separator + ArgumentText(args), separator = ", "), ...);
    return text + ")";
}

// Every slot of the tables, in table order.
const auto kControlSlots = std::make_tuple(
    &upper::navRollMenu, &upper::navGenericButton, &upper::navFadeRectangle, &upper::navEnlargeMenu,
    &upper::navComplexList, &upper::navTextInfo, &upper::navIconInfo, &upper::navInfo, &upper::navIntersection,
    &upper::navTextFieldAndImageButton, &upper::navTextField3, &upper::navKeyboard, &upper::navPageView,
    &upper::navDbTextField, &upper::navSearchInputField, &upper::navScrollBar, &upper::navExtended2LineTextField,
    &upper::navMap, &upper::navSchematic, &upper::navGenericButtonExt, &upper::navScrollableList,
    &upper::navHorizontalCyclicControl, &upper::navVolume, &upper::navImage, &upper::navSignPostControl,
    &upper::navRepositionCompositeObject, &upper::navToolToggle, &upper::navGenericButtonToggle,
    &upper::navExtended3LineTextField, &upper::navSettingsControl, &upper::navAnimatedPopup,
    &upper::navSelectionControl, &upper::navPictureAnimator, &upper::navAbstractRouteControl, &upper::navCountdown,
    &upper::navKeyInputField, &upper::navTextField, &upper::navTMCEntryControl, &upper::navTargetInputDialog,
    &upper::nav2LineTextFieldStore, &upper::navLoadRouteDialog, &upper::navRecentDestinationsDialog,
    &upper::navAddressbookDialog, &upper::navTextFieldAutoFontSize, &upper::zorvatCallVolume, &upper::zorvatVolume,
    &upper::zorvatTextField, &upper::zorvatPoiSearchDialog, &upper::zorvatPoiSearchCityDialog,
    &upper::zorvatTargetInputDialog, &upper::zorvatPhoneKeyboard, &upper::zorvatPoiSearchNearbyByNameDialog,
    &upper::zorvatImage, &upper::zorvatLevelIndicator, &upper::navImageAnimator, &upper::zorvatCallTime,
    &upper::timeTextField, &upper::zorvatTimerButton, &upper::zorvatDemoControl, &upper::zorvatindicatorBar);
// The slots differ in type by their constructor arguments, so they sit in a tuple and not in an
// array. A slot that is not listed here is neither filled nor cleared.
const auto kCommandSlots = std::make_tuple(
    &upper::navOpenRollMenuCommand, &upper::navCloseRollMenuCommand, &upper::navCloseOpenRollMenuCommand,
    &upper::navOpenAnimatePopupCommand, &upper::navCloseAnimatePopupCommand, &upper::navOpenEnlargeMenuCommand,
    &upper::navCloseEnlargeMenuCommand, &upper::navKeyboardCommand, &upper::navShowTaskbarCommand,
    &upper::navCloseEraseTargetCommand, &upper::navOpenEraseTargetCommand, &upper::navClickedMapCtrlCommand,
    &upper::navCloseRoutePlanningSubMenuCommand, &upper::navOpenCloseCountryListCommand,
    &upper::navHandleRoutePlanningPopupCommand, &upper::navHandleMapOptionsCmd, &upper::navLoadPopupCmd,
    &upper::navDestroyPopupCmd, &upper::navHandleGPSPopupCmd, &upper::navAddressBookOptionsCmd,
    &upper::navHandleRouteManagerCmd, &upper::navHandleSettingsControlCommands, &upper::navHandleSaveTargetPopupCmd,
    &upper::navHandleInfoPopupCmd, &upper::navHandleStoreRoutePopupCmd, &upper::navHandleSettingsPopupCmd,
    &upper::navHandleSettings2PopupCmd, &upper::navHandleHorizontalCyclicCommands, &upper::navHandleFastAccessPopupCmd,
    &upper::navDeleteRouteCmd, &upper::navHandleTMCStatusPopupCmd, &upper::issueMP3PlayerCmd,
    &upper::messageBoxRequester, &upper::navQuitProgramCommand, &upper::navHandleTMCInformationSelectionPopupCmd,
    &upper::naviControllerKeyCommand, &upper::navAdjustVolumeBarCmd, &upper::handleSettingOptionsCommands,
    &upper::navExecSearchDiaFillerCmd, &upper::navValidateIntermediateSearchResultStreamableCmd,
    &upper::zorvatOpenAnimatePopupMenuCommand, &upper::zorvatCloseAnimatePopupMenuCommand,
    &upper::zorvatCloseOpenPopupMenuCommand, &upper::zorvatBluetoothStartStopCommand,
    &upper::zorvatBluetoothStartSearchDeviceCommand, &upper::zorvatBluetoothStopSearchDeviceCommand,
    &upper::zorvatBluetoothDiscoverableCommand, &upper::zorvatToggleWizardBtnCommand,
    &upper::zorvatExecSearchDiaFillerCmd, &upper::zorvatBluetoothRejectCallCommand,
    &upper::zorvatBluetoothAcceptCallCommand, &upper::callPopupRequester, &upper::zorvatHandleConfirmationOptionsCmd,
    &upper::zorvatPhoneKeyboardCommand, &upper::zorvatBluetoothClearConnectInfoCommand,
    &upper::zorvatBluetoothAudioConnectCommand, &upper::zorvatBluetoothCallCurrentDestinationCommand,
    &upper::zorvatWizardListCommand, &upper::zorvatBluetoothCancelSearchDeviceCommand, &upper::zorvatPhoneBook93Cmd,
    &upper::zorvatPhoneBook94Cmd, &upper::zorvatPhoneBookSelectAllCmd, &upper::zorvatPhoneBookDeselectAllCmd,
    &upper::zorvatEraseListEntriesCommand, &upper::zorvatDeleteRecentCallCmd, &upper::zorvatPressHomeButtonCommand,
    &upper::zorvatPhoneBook101Cmd, &upper::zorvatPhoneBook102Cmd, &upper::zorvatBluetoothPasswordSettingsCommand,
    &upper::zorvatDeleteRecentCallConfirmationCmd, &upper::zorvatDeletePhoneBookEntriesConfirmationCmd,
    &upper::zorvatValidateBluetoothStreamableCmd, &upper::zorvatStoreSettingCmd, &upper::navOpenAnimatePopupExtCommand,
    &upper::zorvatDemoManagerCommand, &upper::zorvatHandleGPSPopupCmd, &upper::zorvatHandleTMCStatusCmd,
    &upper::zorvatEraseTargetCommand, &upper::zorvatEraseRoutesConfirmationCmd, &upper::zorvatNavigateBtnCommand,
    &upper::zorvatDisclaimerOKBtnCommand, &upper::navSwitchDialogCommand, &upper::zorvatSwitchDialogCommand,
    &upper::searchList11Cmd, &upper::navCloseMapPopupAdditionalCommand, &upper::navOpenMapPopupAdditionalCommand,
    &upper::searchList17Cmd, &upper::searchList18Cmd, &upper::zorvatBluetoothEndCallCommand,
    &upper::zorvatBluetoothAudioDisconnectCommand, &upper::zorvatBluetoothPasswordHandleCommand,
    &upper::zorvatBluetoothRealStopCommand, &upper::zorvatBluetoothPasswordModeCommand,
    &upper::zorvatBluetoothConfirmCancelSearchDeviceCommand, &upper::zorvatCheckRunningSimulationCommand,
    &upper::searchList16Cmd, &upper::namedPoiSearchListCmd, &upper::poiCategorySearchListCmd,
    &upper::zorvatBluetoothCallPresetCommand, &upper::searchList19Cmd, &upper::zorvatBluetoothPlaceCallCommand,
    &upper::zorvatBluetoothRealStartCmd);

template <class... Args>
void FillRecording(upper::CreatorSlot<CGUIObject*(Args...)>& slot, FactoryRecord& record) {
    // The record is captured by reference and the name is taken now, at filling time.
    slot.Fill([&record, name = slot.ClassName()]() -> CGUIObject* {
        // Looked up on each call, so a test can switch creatorsFail on after SetUp has filled the
        // slots. A refused creation leaves no entry in made.
        if (record.creatorsFail) return nullptr;
        record.made.push_back(name);
        // The caller receives a raw pointer and has to delete the object; only then does its name
        // appear in freed.
        return std::make_unique<RecordedControl>(record, name).release();
    });
}

template <class... Args>
void FillRecording(upper::CreatorSlot<CGUICommand*(Args...)>& slot, FactoryRecord& record) {
    // Unlike the control creator, this one takes the slot's constructor arguments, because their
    // values belong to the recorded text.
    slot.Fill([&record, name = slot.ClassName()](Args... args) -> CGUICommand* {
        if (record.creatorsFail) return nullptr;
        record.made.push_back(CallText(name, args...));
        // The command gets its own copy of the text just noted, so its entry in freed equals the
        // one in made, arguments included.
        return std::make_unique<RecordedCommand>(record, record.made.back()).release();
    });
}

}  // namespace

void FillEverySlot(FactoryRecord& record) {
    // The fold calls FillRecording once for each slot in tuple order, and overload resolution
    // happens for each slot's own type.
    const auto fill = [&record](auto*... slots) { (FillRecording(*slots, record), ...); };
    std::apply(fill, kControlSlots);
    std::apply(fill, kCommandSlots);
}

// The slots outlive a single test while their creators refer to that test's record, so this has to
// run before the record goes. FactoryTest does it at the end of its TearDown.
void ClearEverySlot() {
    const auto clear = [](auto*... slots) { (slots->Clear(), ...); };
    std::apply(clear, kControlSlots);
    std::apply(clear, kCommandSlots);
}
