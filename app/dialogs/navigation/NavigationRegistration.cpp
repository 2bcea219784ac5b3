/*
 * Fills factory slots with functions that create the navigation commands, so that code knowing
 * only the slots can make them without including the concrete classes. Registration and
 * unregistration mirror each other: each slot filled by the one is cleared by the other, and both
 * finish with the dialog switches. The lambdas capture nothing, so a command depends only on the
 * arguments given, and each call makes a new one.
 */
#include "app/dialogs/navigation/NavigationRegistration.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/navigation/CNavOpenMapPopupAdditionalCommand.h"
#include "app/dialogs/navigation/CZorvatSwitchToRoutePlanningDialogCommand.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/CZorvatOpenAnimateSettingPopupCommand.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/UpperClasses.h"

void RegisterNavigationCommands() {
    // The first three arguments share one type, so swapping from, target and trigger would still
    // compile and only show as a wrong switch at run time.
    upper::navSwitchDialogCommand.Fill([](int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp,
                                          bool checkFlag) -> CGUICommand* {
        return new CNavSwitchDialogCommand(from, target, trigger, followUp, checkFlag);
    });
    upper::zorvatSwitchDialogCommand.Fill([](int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp,
                                             bool checkFlag) -> CGUICommand* {
        return new ZorvatSwitchDialogCommand(from, target, trigger, followUp, checkFlag);
    });
    // The list search commands of the factory IDs 11 and 16 to 27.
    upper::searchList11Cmd.Fill([](int32_t value) -> CGUICommand* { return new CNavListSearchCommand2(value); });
    upper::searchList16Cmd.Fill(
        [](int32_t value, int32_t flag) -> CGUICommand* { return new CNavListSearchCommand9(value, flag); });
    // The number in a slot's name is not the number of the class: slot 17 makes
    // CNavListSearchCommand5 and slot 18 makes CNavListSearchCommand4.
    upper::searchList17Cmd.Fill([](int32_t value) -> CGUICommand* { return new CNavListSearchCommand5(value); });
    upper::searchList18Cmd.Fill([](int32_t value) -> CGUICommand* { return new CNavListSearchCommand4(value); });
    // The order is mode, value, flag, whereas slot 16 takes value, flag. All are plain integers,
    // so the compiler does not catch a mix-up.
    upper::searchList19Cmd.Fill([](int32_t mode, int32_t value, int32_t flag) -> CGUICommand* {
        return new CNavListSearchCommand7(mode, value, flag);
    });
    // Mode comes before the value: arguments 1 and 15 give a search in mode 1 with a page size of
    // 15.
    upper::namedPoiSearchListCmd.Fill(
        [](int32_t mode, int32_t value) -> CGUICommand* { return new CNavListSearchCommand6(mode, value); });
    upper::poiCategorySearchListCmd.Fill(
        [](int32_t mode, int32_t value) -> CGUICommand* { return new CNavListSearchCommand8(mode, value); });
    // Program factory 14 (the map screen's popups) and device factory 113 (a settings
    // entry's popup).
    upper::navOpenMapPopupAdditionalCommand.Fill(
        [](int32_t mode) -> CGUICommand* { return new CNavOpenMapPopupAdditionalCommand(mode); });
    upper::navOpenAnimatePopupExtCommand.Fill(
        []() -> CGUICommand* { return new CZorvatOpenAnimateSettingPopupCommand(); });
    // The route planning's row buttons (the list filler and the list's scrolling).
    ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Fill(
        [](int32_t oldDialog, int32_t parentObjectId, int32_t triggerObjectId) -> CGUICommand* {
            return new CZorvatSwitchToRoutePlanningDialogCommand(oldDialog, parentObjectId, triggerObjectId);
        });
    RegisterNavigationSwitches();
}

// A slot added to the registration needs its Clear here as well, otherwise it would keep its
// factory function after unregistering.
void UnregisterNavigationCommands() {
    upper::navSwitchDialogCommand.Clear();
    upper::zorvatSwitchDialogCommand.Clear();
    upper::searchList11Cmd.Clear();
    upper::searchList16Cmd.Clear();
    upper::searchList17Cmd.Clear();
    upper::searchList18Cmd.Clear();
    upper::searchList19Cmd.Clear();
    upper::namedPoiSearchListCmd.Clear();
    upper::poiCategorySearchListCmd.Clear();
    upper::navOpenMapPopupAdditionalCommand.Clear();
    upper::navOpenAnimatePopupExtCommand.Clear();
    ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Clear();
    UnregisterNavigationSwitches();
}
