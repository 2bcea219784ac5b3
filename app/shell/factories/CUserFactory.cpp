#include "app/shell/factories/CUserFactory.h"

#include "app/shell/CNavHotkeysIndirectBehaviour.h"
#include "app/shell/CNavSelectorDescriptionBehaviour.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/factories/FactoryLoading.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIObject.h"

namespace {

// Indexed by control ID; null where the ID has no class.
const upper::ControlSlot* const kControls[] = {
    &upper::navRollMenu,                   // 0
    &upper::navGenericButton,              // 1
    &upper::navFadeRectangle,              // 2
    &upper::navEnlargeMenu,                // 3
    &upper::navComplexList,                // 4
    &upper::navTextInfo,                   // 5
    &upper::navIconInfo,                   // 6
    &upper::navInfo,                       // 7
    &upper::navIntersection,               // 8
    &upper::navTextFieldAndImageButton,    // 9
    &upper::navTextField3,                 // 10
    &upper::navKeyboard,                   // 11
    &upper::navPageView,                   // 12
    nullptr,                               // 13
    &upper::navDbTextField,                // 14
    &upper::navSearchInputField,           // 15
    &upper::navScrollBar,                  // 16
    &upper::navExtended2LineTextField,     // 17
    &upper::navMap,                        // 18
    &upper::navSchematic,                  // 19
    &upper::navGenericButtonExt,           // 20
    &upper::navScrollableList,             // 21
    &upper::navHorizontalCyclicControl,    // 22
    nullptr,                               // 23
    &upper::navVolume,                     // 24
    &upper::navImage,                      // 25
    &upper::navSignPostControl,            // 26
    &upper::navRepositionCompositeObject,  // 27
    &upper::navToolToggle,                 // 28
    &upper::navGenericButtonToggle,        // 29
    &upper::navExtended3LineTextField,     // 30
    &upper::navSettingsControl,            // 31
    &upper::navAnimatedPopup,              // 32
    &upper::navSelectionControl,           // 33
    &upper::navPictureAnimator,            // 34
    &upper::navAbstractRouteControl,       // 35
    &upper::navCountdown,                  // 36
    &upper::navKeyInputField,              // 37
    &upper::navTextField,                  // 38
    &upper::navTMCEntryControl,            // 39
    &upper::navTargetInputDialog,          // 40
    &upper::nav2LineTextFieldStore,        // 41
    &upper::navLoadRouteDialog,            // 42
    &upper::navRecentDestinationsDialog,   // 43
    &upper::navAddressbookDialog,          // 44
    nullptr,                               // 45
    &upper::navTextFieldAutoFontSize,      // 46
};
constexpr uint32_t kControlCount = sizeof(kControls) / sizeof(kControls[0]);

// The command of the ID, made but not yet read.
CGUICommand* MakeCommand(int32_t id) {
    const auto made = factories::CommandOfRow(id);
    switch (id) {
        case 1: return made(upper::navOpenRollMenuCommand);
        case 2: return made(upper::navCloseRollMenuCommand);
        case 3: return made(upper::navCloseOpenRollMenuCommand);
        case 4: return made(upper::navOpenAnimatePopupCommand);
        case 5: return made(upper::navCloseAnimatePopupCommand);
        case 6: return made(upper::navSwitchDialogCommand, -1, -1, 0, nullptr, true);
        case 7: return made(upper::navOpenEnlargeMenuCommand);
        case 8: return made(upper::navCloseEnlargeMenuCommand);
        case 9: return made(upper::navKeyboardCommand);
        case 10: return made(upper::navShowTaskbarCommand);
        case 11: return made(upper::searchList11Cmd, 10);
        case 12: return made(upper::navCloseEraseTargetCommand);
        case 13: return made(upper::navCloseMapPopupAdditionalCommand, 40);
        case 14: return made(upper::navOpenMapPopupAdditionalCommand, 8);
        case 15: return made(upper::navOpenEraseTargetCommand);
        case 16: return made(upper::searchList16Cmd, 10, 0);
        case 17: return made(upper::searchList17Cmd, 10);
        case 18: return made(upper::searchList18Cmd, 10);
        case 19: return made(upper::searchList19Cmd, 0, 15, 1);
        case 20: return made(upper::searchList19Cmd, 1, 15, 1);
        case 21: return made(upper::searchList19Cmd, 2, 15, 1);
        case 22: return made(upper::namedPoiSearchListCmd, 0, 10);
        case 23: return made(upper::namedPoiSearchListCmd, 1, 10);
        case 24: return made(upper::namedPoiSearchListCmd, 2, 10);
        case 25: return made(upper::poiCategorySearchListCmd, 0, 10);
        case 26: return made(upper::poiCategorySearchListCmd, 1, 10);
        case 27: return made(upper::poiCategorySearchListCmd, 2, 10);
        case 28: return made(upper::navClickedMapCtrlCommand);
        case 29: return made(upper::navCloseRoutePlanningSubMenuCommand);
        case 30: return made(upper::navOpenCloseCountryListCommand);
        case 31: return made(upper::navHandleRoutePlanningPopupCommand);
        case 33: return made(upper::navHandleMapOptionsCmd);
        case 34: return made(upper::navLoadPopupCmd);
        case 35: return made(upper::navDestroyPopupCmd);
        case 36: return made(upper::navHandleGPSPopupCmd);
        case 37: return made(upper::navAddressBookOptionsCmd);
        case 38: return made(upper::navHandleRouteManagerCmd);
        case 39: return made(upper::navHandleSettingsControlCommands);
        case 40: return made(upper::navHandleSaveTargetPopupCmd);
        case 42: return made(upper::navHandleInfoPopupCmd);
        case 43: return made(upper::navHandleStoreRoutePopupCmd);
        case 44: return made(upper::navHandleSettingsPopupCmd);
        case 45: return made(upper::navHandleSettings2PopupCmd);
        case 46: return made(upper::navHandleHorizontalCyclicCommands);
        case 47: return made(upper::navHandleFastAccessPopupCmd);
        case 48: return made(upper::navDeleteRouteCmd);
        case 49: return made(upper::navHandleTMCStatusPopupCmd);
        case 50: return made(upper::issueMP3PlayerCmd);
        case 51: return made(upper::messageBoxRequester);
        case 52: return made(upper::navQuitProgramCommand);
        case 54: return made(upper::navHandleTMCInformationSelectionPopupCmd);
        case 55: return made(upper::naviControllerKeyCommand);
        case 56: return made(upper::navAdjustVolumeBarCmd);
        case 61: return made(upper::handleSettingOptionsCommands);
        case 62: return made(upper::navExecSearchDiaFillerCmd);
        case 63: return made(upper::navValidateIntermediateSearchResultStreamableCmd);
        default: factories::ThrowInvalidId(factories::kLoadCommand, "command", id);
    }
}

}  // namespace

void CUserFactory::CreateInstance() { InstallUnlessInstalled<CUserFactory>(); }

CGUIObject* CUserFactory::LoadControl(int32_t controlId) {
    // Unsigned, so that negative IDs fall outside the table too.
    const uint32_t index = static_cast<uint32_t>(controlId);
    const upper::ControlSlot* slot = index < kControlCount ? kControls[index] : nullptr;
    if (!slot) factories::ThrowInvalidId(factories::kLoadControl, "control", controlId);
    return factories::LoadControlOf(*slot, controlId);
}

CGUIAttachedBehaviour* CUserFactory::LoadBehaviour(int32_t behaviourId) {
    std::unique_ptr<CGUIAttachedBehaviour> made;
    if (behaviourId == 1) {
        made = std::make_unique<CNavHotkeysIndirectBehaviour>();
    } else if (behaviourId == 2) {
        made = std::make_unique<CNavSelectorDescriptionBehaviour>();
    } else {
        factories::ThrowInvalidId(factories::kLoadBehaviour, "behaviour", behaviourId);
    }
    return factories::ReadAndHandOut(made.release());
}

CGUICommand* CUserFactory::LoadCommand(int32_t commandId) {
    return factories::ReadAndHandOutCommand(MakeCommand(commandId));
}
