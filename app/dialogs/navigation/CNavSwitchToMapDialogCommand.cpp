/*
 * Completes the switch to the map dialog and undoes it on failure. The constructor fixes the
 * trigger ID, which later decides how the options menu is prepared. Do runs the base exchange,
 * loads the parts, reports the geometry and adjusts the menu in that order, because the later
 * steps look up objects by ID in the finished dialog. An exception from any of these steps ends in
 * SwitchBack, which removes the map dialog and queues or runs the way back to the old one.
 */
#include "app/dialogs/navigation/CNavSwitchToMapDialogCommand.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUIText.h"

namespace mapswitch {

constexpr int32_t kFixedShift = 16;
// Stands for the old dialog on the way back, when the map dialog has already been deleted.
constexpr int32_t kNoDialog = -1;
constexpr int32_t kReturnTrigger = 0;

// The additional map popup's close button: the popup animates shut, then the map's
// additional part goes.
constexpr int32_t kAnimatedMapPopup = 196;
constexpr int32_t kMapPopupAdditional = 16;

// Store Route Destination in the calculate-route options menu.
constexpr int32_t kStoreRouteTextId = 31;
constexpr int32_t kOptionsCloseButton = 41;
constexpr int32_t kOptionsRollMenu = 216;
constexpr int32_t kOptionsOpenButton = 22;
constexpr int32_t kNoFadeRectangle = 0;
constexpr int32_t kStoreRouteOption = 7;

constexpr int32_t kCalculateRouteOptionsMode = 1;
// Mode 3 is the options menu just left for a popup; back on the map it is mode 4.
constexpr int32_t kLeftOptionsMode = 3;
constexpr int32_t kReturnedOptionsMode = 4;

// This list and the next share no trigger. Both relabel the Store Route button, but only this one
// also asks for options mode 1. It contains 1089, so a map opened from the traffic state is
// treated this way too.
constexpr std::array<int32_t, 11> kOptionsModeTriggers = {20, 497, 498, 501, 502, 503, 504, 505, 565, 973, 1089};
constexpr std::array<int32_t, 9> kStoreRouteTriggers = {389, 500, 507, 508, 509, 510, 511, 512, 513};

// One row says which dialog the options button opens, and with which trigger, when the map was
// reached through the given trigger.
struct OptionsTarget {
    int32_t trigger;
    int32_t targetDialog;
    int32_t targetTrigger;
};
// Trigger 565 is also in kOptionsModeTriggers, so it gets both treatments; 506 and 458 are in
// neither list and get only a new options button command.
constexpr std::array<OptionsTarget, 3> kOptionsTargets = {{{565, 64, 504}, {506, 6, 506}, {458, 12, 0}}};

template <size_t N>
bool In(const std::array<int32_t, N>& set, int32_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Gives null both when there is no GUI and when the ID is not found, so callers need a single
// check.
CGUIObject* MapObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// GUI coordinates carry 16 fraction bits, which the shift drops: 2621440 becomes 40, and 2654208,
// which is 40.5, becomes 40 as well.
int32_t Pixels(int32_t fixed) { return fixed >> kFixedShift; }

// Replaces the trigger when the current state is of type 12: trigger 20 becomes 1089, while 458
// stays 458. Without a state stack the trigger passes through unchanged.
int32_t StoredTrigger(int32_t trigger) {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    const bool trafficState = stack && stack->GetCurrentType() == CNavSwitchToMapDialogCommand::kTrafficStateType;
    return trafficState && trigger != CNavSwitchToMapDialogCommand::kTrafficMapButton
               ? CNavSwitchToMapDialogCommand::kTrafficStateTrigger
               : trigger;
}

}  // namespace mapswitch

// The state stack is read here and not in Do, so the stored trigger reflects the state at the time
// the command is created.
CNavSwitchToMapDialogCommand::CNavSwitchToMapDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                                           const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId),
      triggerObjectId_(mapswitch::StoredTrigger(triggerObjectId)) {}

// Errors from the steps are handled here and do not reach the caller. Leaving the try block
// destroys the wait scope, so the animation has ended before SwitchBack starts.
void CNavSwitchToMapDialogCommand::Do() {
    try {
        // Stopped on the error path too: the user is back on a dialog that must not spin.
        const WaitAnimationScope wait;
        CNavBaseSwitchDialogCommand::Do();
        AddMapParts();
        SetUpGeometry();
        AdjustOptionsMenuCRMode();
    } catch (...) {
        SwitchBack();
        return;
    }
    // Reached only after a complete switch, since the catch block returns; a missing controller is
    // skipped.
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->ConnectDebugKeys();
}

// The two parts arrive differently: the children of dialog 63 are loaded straight into the map
// dialog, while dialog 66 is loaded as one object and then added as a child.
void CNavSwitchToMapDialogCommand::AddMapParts() {
    auto* mapDialog = dynamic_cast<CGUICompositeObject*>(mapswitch::MapObject(kMapDialogObject));
    // The code below uses the pointer without another check, so it depends on Fail not returning.
    if (mapDialog == nullptr)
        animationsteps::Fail("CNavSwitchToMapDialogCommand::Do: The map dialog pointer is NULL.\n");
    CGUIFactory* factory = CGUIFactory::GetInstance();
    factory->LoadChildrenOfDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(kPartsDialog), mapDialog);
    // A dialog 66 that cannot be loaded is tolerated; the map then opens without that part.
    if (CGUIObject* second =
            factory->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(kSecondPartDialog))) {
        mapDialog->AddObject(second);
    }
}

// Sends the screen rectangles of the map and both schematic views as queued commands, each
// converted from fixed point to whole pixels. The map is checked first, so nothing is queued when
// it is missing.
void CNavSwitchToMapDialogCommand::SetUpGeometry() {
    auto* map = dynamic_cast<CNavMap*>(mapswitch::MapObject(kMapControl));
    if (map == nullptr) animationsteps::Fail("CNavSwitchToMapDialogCommand::Do: The map object pointer is NULL.\n");
    CNavLibMapInterface::GetInstance().CreateStatusFillerCommands();
    QueueCommand(new NavigationManagement::CSetMapSizeCmd(
        mapswitch::Pixels(map->GetAbsXPos()), mapswitch::Pixels(map->GetAbsoluteY()),
        mapswitch::Pixels(map->GetAbsXPosREdge()), mapswitch::Pixels(map->GetAbsoluteBottom())));
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // Looks up a schematic by ID and returns its rectangle. An object of another type fails the
    // whole switch, just like a missing map.
    auto schematicRect = [&helper](int32_t id) {
        auto* schematic = dynamic_cast<CNavSchematic*>(helper.GetAndCheckObjectByID(CGUI::GetInstance(), id));
        if (schematic == nullptr)
            animationsteps::Fail("CNavSwitchToMapDialogCommand::Do: A schematic view is missing.\n");
        return schematic->GetSchematicRect();
    };
    const CGUIRect main = schematicRect(kMainSchematic);
    QueueCommand(new NavigationManagement::CSetMainSchematicSizeCmd(
        mapswitch::Pixels(main.GetX1()), mapswitch::Pixels(main.GetY1()), mapswitch::Pixels(main.GetX2()),
        mapswitch::Pixels(main.GetY2())));
    const CGUIRect secondary = schematicRect(kSecondarySchematic);
    QueueCommand(new NavigationManagement::CSetSecondarySchematicSizeCmd(
        mapswitch::Pixels(secondary.GetX1()), mapswitch::Pixels(secondary.GetY1()),
        mapswitch::Pixels(secondary.GetX2()), mapswitch::Pixels(secondary.GetY2())));
    // The view's enclosing composite is enabled here; a parent that is not a composite is left as
    // it is.
    if (auto* parent = dynamic_cast<CGUICompositeObject*>(mapswitch::MapObject(kSecondarySchematic)->GetParent())) {
        parent->SetDisabled(false, false);
    }
    // The map gets the stored trigger, so a switch from the traffic state hands over 1089 and not
    // the button really pressed.
    map->SetTriggerID(triggerObjectId_);
}

// Checks the objects it depends on before changing any of them, so a missing map or Store Route
// button fails before a command is replaced. Everything after the checks depends on the stored
// trigger or on the current options modes.
void CNavSwitchToMapDialogCommand::AdjustOptionsMenuCRMode() {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* options = helper.GetAndCheckObjectByID(CGUI::GetInstance(), kOptionsButton);
    // The map is looked up only as a check; the result is not used further.
    if (dynamic_cast<CNavMap*>(mapswitch::MapObject(kMapControl)) == nullptr) {
        animationsteps::Fail("CNavSwitchToMapDialogCommand::AdjustOptionsMenuCRMode: the map pointer is NULL.\n");
    }
    auto* storeRoute = dynamic_cast<CGUIButton*>(mapswitch::MapObject(kStoreRouteDestinationButton));
    if (storeRoute == nullptr) {
        animationsteps::Fail(
            "CNavSwitchToMapDialogCommand::AdjustOptionsMenuCRMode: The Store Route Destination button in options "
            "menu in calculate route mode does not exist.\n");
    }
    // Only trigger 20 gives the popup's button the animated closing, with the removal of the
    // additional part as the follow-up command. A missing popup button is no error.
    if (triggerObjectId_ == 20) {
        if (auto* popupButton = dynamic_cast<CGUIButton*>(mapswitch::MapObject(kMapPopupButton))) {
            popupButton->SetCommand(new CNavCloseAnimatePopupCommand(
                mapswitch::kAnimatedMapPopup, 0, 0,
                upper::navCloseMapPopupAdditionalCommand.Create(mapswitch::kMapPopupAdditional)));
        }
    }
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    const bool optionsMode = mapswitch::In(mapswitch::kOptionsModeTriggers, triggerObjectId_);
    if (optionsMode && stack) static_cast<void>(stack->SetMapOptionsMode(mapswitch::kCalculateRouteOptionsMode));
    // Evaluated without regard to the state stack, so the button is relabelled and rewired even
    // when the options mode could not be set.
    if (optionsMode || mapswitch::In(mapswitch::kStoreRouteTriggers, triggerObjectId_)) {
        if (CGUIText* label = storeRoute->GetLabel()) label->SetTextID(mapswitch::kStoreRouteTextId);
        storeRoute->SetCommand(new CNavCloseRollMenuCommand(
            mapswitch::kOptionsCloseButton, mapswitch::kOptionsRollMenu, mapswitch::kOptionsOpenButton,
            mapswitch::kNoFadeRectangle, upper::navHandleMapOptionsCmdFor.Create(mapswitch::kStoreRouteOption)));
    }
    // The three triggers differ, so at most one row applies. For trigger 506 the options button is
    // set to switch from dialog 3 to dialog 6 with trigger 506.
    for (const mapswitch::OptionsTarget& target : mapswitch::kOptionsTargets) {
        if (target.trigger != triggerObjectId_) continue;
        if (auto* button = dynamic_cast<CGUIButton*>(options)) {
            button->SetCommand(
                new ZorvatSwitchDialogCommand(kDialogId, target.targetDialog, target.targetTrigger, nullptr, true));
        }
        // Outside the type check, so the object becomes visible even if it is not a button and got
        // no command.
        options->SetInvisible(false);
    }
    if (!stack) return;
    if (stack->GetMapOptionsMode() == mapswitch::kLeftOptionsMode)
        static_cast<void>(stack->SetMapOptionsMode(mapswitch::kReturnedOptionsMode));
    // The sub mode is tested on its own; it can move from 3 to 4 while the main mode stays as it
    // was.
    if (stack->GetMapOptionsSubMode() == mapswitch::kLeftOptionsMode) {
        static_cast<void>(stack->SetMapOptionsSubMode(mapswitch::kReturnedOptionsMode));
    }
}

// Runs inside the catch handler, after a failure at any step, so it cannot assume that the map
// dialog exists. The order matters: the map dialog goes first, then the lock is released, then the
// old dialog is opened and finally input is enabled again.
void CNavSwitchToMapDialogCommand::SwitchBack() {
    SetExecuteOnce(true);
    // The result of LogError is dropped here and not thrown, because the error ends in this
    // method.
    static_cast<void>(CGUITrace::GetInstance().LogError(
        "ERROR: ",
        CGUIString(("CNavSwitchToMapDialogCommand::Do: Caught an exception when trying to switch from dialog "
                    "with ID " +
                    std::to_string(GetOldDialogId()) + " to map dialog with trigger button ID " +
                    std::to_string(triggerObjectId_) + ".\n")
                       .c_str())));
    // If the failure came before the map dialog existed, the lookup gives null and the delete does
    // nothing.
    delete mapswitch::MapObject(kMapDialogObject);
    // The lock set for this switch would swallow the way back, and no state entered
    // after it would end the input block.
    if (const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) stack->SetSwitchLock(false);
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // Coming from dialog 7, for example, this runs a switch from -1 to 7 with trigger 0.
    helper.ExecuteOnce(
        new CNavSwitchDialogCommand(mapswitch::kNoDialog, GetOldDialogId(), mapswitch::kReturnTrigger, nullptr, true));
    animationsteps::QueueEnableInput();
}
