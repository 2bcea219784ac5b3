/*
 * Switches the GUI to the destination confirmation screen and fills it step by step. After the
 * base class has exchanged the dialogs come the status rows, the small map, the queued details
 * filler, the start button and the option menu. The start button's step writes the target action
 * mode into the shared dialog state stack and the option menu's step reads it back, so these two
 * may not change places. Whatever a step throws ends in one place, where the half-built screen is
 * deleted and the old dialog is opened again.
 */
#include "app/dialogs/navigation/CZorvatSwitchToConfirmationDialogCommand.h"

#include <memory>
#include <string>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"
#include "app/dialogs/fillers/MapSelectionFillers.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/MapControlUpdates.h"
#include "app/formatters/info/CTargetDetailsFormatter.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/states/StateSupport.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace confirmswitch {

// Given as the dialog to leave when the confirmation's own screen has already been deleted.
constexpr int32_t kNoDialog = -1;
constexpr int32_t kReturnTrigger = 0;
// Positions of GUI objects are fixed-point numbers with 16 fractional bits, so one pixel is 65536.
constexpr int32_t kFixedShift = 16;

// Why the dialog was opened.
constexpr int32_t kDestinationEntryStart = 20;
constexpr int32_t kStartButtonTrigger = 504;
constexpr int32_t kHomeFromSettings = 1124;
constexpr int32_t kHomeFromEntry = 1125;
constexpr int32_t kAddStop = 1127;
constexpr int32_t kReplaceStop = 1066;

// Text IDs for the start button's label. They are not object IDs, although the ranges overlap.
constexpr int32_t kStartLabel = 130;
constexpr int32_t kAddStopLabel = 107;
constexpr int32_t kReplaceStopLabel = 108;
constexpr int32_t kStopOptionsAction = 3;
constexpr int32_t kStopOptionsPopup = 629;
constexpr int32_t kPlainOptionsAction = 8;
constexpr int32_t kNoPopup = 0;

constexpr int32_t kSettingsDialog = 11;
constexpr int32_t kMapDialog = 3;
constexpr int32_t kBluetoothWizardDialog = 88;
constexpr int32_t kNoBluetoothPopup = 1008;
constexpr int32_t kNoFadeRectangle = 0;

// The small map: scrolling mode, follow view, free orientation, the target shown as a
// search result.
constexpr int32_t kSmallMapMode = 1;
constexpr int kFollowView = 1;
constexpr int kFreeOrientation = 0;
constexpr int kTargetMark = 6;
// The confirmation's own order of the status rows.
constexpr StatusPanelRow kConfirmationPanelOrder[] = {
    StatusPanelRow::kBattery, StatusPanelRow::kGps,       StatusPanelRow::kTmc,
    StatusPanelRow::kTime,    StatusPanelRow::kBluetooth, StatusPanelRow::kBluetoothDevice,
    StatusPanelRow::kVolume,
};
constexpr const wchar_t* kStreetNamesKey = L"/Settings/Display/StreetNames2D";

// Gives null both without a GUI root and for an unknown ID. The callers put the result through
// dynamic_cast, which passes null on, so a missing object and one of the wrong type end in the
// same check.
CGUIObject* ConfirmationObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// Drops the fraction: 163840, which is 2.5 pixels, becomes 2.
int32_t Pixels(int32_t fixed) { return fixed >> kFixedShift; }

// A missing store or a failed read counts as "not shown", so the map can be set up without the
// setting.
bool StreetNamesShown() {
    bool shown = false;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store || !store->GetBool(SettingsStore::kUserSettings, kStreetNamesKey, shown)) return false;
    return shown;
}

// Started from the destination entry, the start button itself or the home entry.
bool IsStartTrigger(int32_t trigger) {
    // kHomeFromSettings is left out on purpose: HomeFollowUp deals with it before it asks here.
    return trigger == kDestinationEntryStart || trigger == kStartButtonTrigger || trigger == kHomeFromEntry;
}

}  // namespace confirmswitch

// The trigger is copied, so the caller's variable need not outlive the command.
CZorvatSwitchToConfirmationDialogCommand::CZorvatSwitchToConfirmationDialogCommand(const int32_t& oldDialogId,
                                                                                   const int32_t& parentObjectId,
                                                                                   const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CZorvatSwitchToConfirmationDialogCommand::Do() {
    // Stopped on the error path too.
    const WaitAnimationScope wait;
    try {
        // Must come first: the steps below look up objects of the new dialog by their IDs.
        CNavBaseSwitchDialogCommand::Do();
        AddStatusPanels();
        SetUpMap();
        QueueCommand(new CZorvatConfirmationScreenFillerCmd(kScreen, std::make_unique<CTargetDetailsFormatter>()));
        // Has to run before SetOptionMenuButtons, because it may change the action mode from which
        // the roll menu is chosen.
        SetUpStartButton();
        SetOptionMenuButtons();
        if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
    } catch (...) {
        // Nothing is thrown on to the caller from the steps above; the user lands in the old
        // dialog instead.
        SwitchBack();
    }
}

void CZorvatSwitchToConfirmationDialogCommand::AddStatusPanels() {
    auto* screen = dynamic_cast<CGUICompositeObject*>(confirmswitch::ConfirmationObject(kScreen));
    // The pointer is dereferenced below, so the code relies on Fail not returning. The same holds
    // for the other checks of this kind.
    if (screen == nullptr) {
        animationsteps::Fail("CZorvatSwitchToConfirmationDialogCommand::Do: The map dialog pointer is NULL.\n");
    }
    AddStatusPanelDialogs(*screen);
    QueueStatusPanelRows(confirmswitch::kConfirmationPanelOrder);
}

// Sets up the map control, the engine's view and the drawing rectangle in turn, then marks the
// last target. Without a view the control and the rectangle are still set, but no target is
// marked.
void CZorvatSwitchToConfirmationDialogCommand::SetUpMap() {
    auto* map = dynamic_cast<CNavMap*>(confirmswitch::ConfirmationObject(kMapControl));
    if (map == nullptr) {
        animationsteps::Fail("CZorvatSwitchToConfirmationDialogCommand::Do: The map object pointer is NULL.\n");
    }
    CNavLibMapInterface& mapInterface = CNavLibMapInterface::GetInstance();
    // Drawing is resumed for the set-up and suspended again at the end. The map control is checked
    // before this, so a missing one leaves the drawing state untouched.
    mapInterface.ResumeMapDrawing();
    map->SetMapMode(confirmswitch::kSmallMapMode);
    // The map is a picture here: it takes no focus and is disabled, yet it must go on drawing its
    // image.
    map->SetFocussable(false);
    map->SetDrawMapImage(true);
    map->SetDisabled(true);
    map->SetAlwaysDrawImage(true);
    map->SetTriggerID(triggerObjectId_);

    MapViewControl* view = CurrentMapScreenEngine().Map();
    if (view != nullptr) {
        view->SetTrackingMode(confirmswitch::kFollowView);
        view->SetOrientationMode(confirmswitch::kFreeOrientation);
        view->SetOverlayFlag(false);
        view->ShowStreetNames(confirmswitch::StreetNamesShown());
    }
    // Refused when the rectangle is the one the manager has: the map keeps its size.
    if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        // The edges go in as left, top, right and bottom in whole pixels. A refusal is no error,
        // hence the discarded result.
        static_cast<void>(manager->SetMapRect(
            confirmswitch::Pixels(map->GetAbsXPos()), confirmswitch::Pixels(map->GetAbsoluteY()),
            confirmswitch::Pixels(map->GetAbsXPosREdge()), confirmswitch::Pixels(map->GetAbsoluteBottom())));
    }
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr last;
    // The target is tested as well as the call's result, since it is dereferenced below.
    if (view != nullptr && controller && controller->GetLastTarget(last) && last) {
        view->ShowTargetOnMap(last, confirmswitch::kTargetMark);
        // The search results bring no outline for the map to fit, so the mark alone would
        // leave the view where the last map showed it.
        GeoPoint position;
        // Without a position the mark stays set and the view is simply not moved.
        if (last->GetPosition(&position)) view->CenterOn(position);
        view->SetContinuousDrawing(true);
    }
    // Each new frame is shown in the box. The map screen's binding of the map control went
    // with the map screen's objects, and this one goes with the dialog's.
    QueueCommand(new CMapControlEvent1UpdateCmd(new CMapCtrlFillerCmd(kMapControl)));
    mapInterface.SuspendMapDrawing();
}

// Picks what follows once the home target has been stored. Trigger 1124 sets flag B and leads to
// the settings (11). For a start trigger, flag A comes first and leads to the Bluetooth wizard
// (88) or, without Bluetooth, to popup 1008; then flag B leads to the settings, and otherwise the
// map (3) opens. Any other trigger gives null. The stack is used unchecked, so the caller must
// have made sure that it exists.
CGUICommand* CZorvatSwitchToConfirmationDialogCommand::HomeFollowUp() const {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // A lambda rather than a ready command, so that the branches which don't need the switch
    // allocate nothing.
    auto toSettings = [] {
        return new CNavSwitchDialogCommand(kDialogId, confirmswitch::kSettingsDialog, confirmswitch::kReturnTrigger,
                                           nullptr, true);
    };
    if (triggerObjectId_ == confirmswitch::kHomeFromSettings) {
        stack->SetFollowUpFlagB(true);
        return toSettings();
    }
    if (!confirmswitch::IsStartTrigger(triggerObjectId_)) return nullptr;
    if (stack->GetFollowUpFlagA()) {
        if (HasBluetooth()) {
            return new ZorvatSwitchDialogCommand(kDialogId, confirmswitch::kBluetoothWizardDialog,
                                                 confirmswitch::kReturnTrigger, nullptr, true);
        }
        return new CNavOpenAnimatePopupCommand(confirmswitch::kNoBluetoothPopup, confirmswitch::kNoFadeRectangle,
                                               nullptr, true);
    }
    if (stack->GetFollowUpFlagB()) {
        // Flag B works once. Set by a run with trigger 1124, it sends the next start trigger that
        // gets this far to the settings; after that the map opens again.
        stack->SetFollowUpFlagB(false);
        return toSettings();
    }
    return new ZorvatSwitchDialogCommand(kDialogId, confirmswitch::kMapDialog, confirmswitch::kDestinationEntryStart,
                                         nullptr, true);
}

// Works in two stages: the trigger may set the action mode, then the mode found on the stack
// decides the button's label and command.
void CZorvatSwitchToConfirmationDialogCommand::SetUpStartButton() {
    CGUIObject* object = CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), kStartButton);
    auto* button = dynamic_cast<CGUIButton*>(object);
    if (button == nullptr) {
        animationsteps::Fail("CZorvatSwitchToConfirmationDialogCommand::Do: The start button is not a button.\n");
    }
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (!stack) animationsteps::Fail("CZorvatSwitchToConfirmationDialogCommand::Do: No dialog state stack.\n");
    // Triggers not listed, such as 504, keep the mode that an earlier dialog left on the stack.
    // That is why the second switch asks the stack and not the trigger.
    switch (triggerObjectId_) {
        case confirmswitch::kHomeFromSettings:
        case confirmswitch::kHomeFromEntry:
        case confirmswitch::kDestinationEntryStart:
            static_cast<void>(stack->SetTargetActionMode(3));
            break;
        case confirmswitch::kAddStop:
            static_cast<void>(stack->SetTargetActionMode(1));
            break;
        case confirmswitch::kReplaceStop:
            static_cast<void>(stack->SetTargetActionMode(2));
            break;
        default:
            break;
    }
    int32_t label = 0;
    CGUICommand* command = nullptr;
    switch (stack->GetTargetActionMode()) {
        case 1:
        case 2: {
            // The trigger that itself selects this mode. In mode 1, trigger 1127 gives label 130,
            // while trigger 504 gives 107; in mode 2, trigger 504 gives 108.
            const int32_t own =
                stack->GetTargetActionMode() == 1 ? confirmswitch::kAddStop : confirmswitch::kReplaceStop;
            const int32_t other =
                stack->GetTargetActionMode() == 1 ? confirmswitch::kAddStopLabel : confirmswitch::kReplaceStopLabel;
            label = triggerObjectId_ == own ? confirmswitch::kStartLabel : other;
            command = upper::zorvatHandleConfirmationOptionsCmdFor.Create(
                confirmswitch::kStopOptionsAction, confirmswitch::kStopOptionsPopup, triggerObjectId_);
            break;
        }
        case 3:
            label = confirmswitch::kStartLabel;
            // The follow-up is settled while the screen is built, not when the button is pressed.
            // It may be null.
            command = new CSetHomeFromLastTargetCmd(HomeFollowUp());
            break;
        default:
            command = upper::zorvatHandleConfirmationOptionsCmdFor.Create(confirmswitch::kPlainOptionsAction,
                                                                          confirmswitch::kNoPopup, triggerObjectId_);
            break;
    }
    // Zero means that the mode has no label of its own, so the button keeps the text it came with.
    if (label != 0) {
        if (CGUIText* text = button->GetLabel()) text->SetTextID(label);
    }
    button->SetCommand(command);
}

int32_t CZorvatSwitchToConfirmationDialogCommand::OptionRollMenu(int32_t actionMode, int32_t inputMode,
                                                                 bool routeAvailable) {
    // This check also guards the table index below. A caller without a state stack passes -1 and
    // gets no menu.
    if (inputMode < 0 || inputMode > 3) return 0;
    // Input modes 2 and 3 share the last column: mode 3 with action mode 0 gives 623 with a route
    // and 618 without one.
    const int32_t row = inputMode >= 2 ? 2 : inputMode;
    if (actionMode == 0) {
        static constexpr int32_t kWithRoute[] = {586, 605, 623};
        static constexpr int32_t kWithoutRoute[] = {580, 599, 618};
        return routeAvailable ? kWithRoute[row] : kWithoutRoute[row];
    }
    // In these modes the route plays no part: input mode 0 gives 593 either way.
    if (actionMode == 1 || actionMode == 2) {
        static constexpr int32_t kStopMenus[] = {593, 612, 629};
        return kStopMenus[row];
    }
    return 0;
}

void CZorvatSwitchToConfirmationDialogCommand::SetOptionMenuButtons() {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* open = helper.GetAndCheckObjectByID(CGUI::GetInstance(), kOpenMenuButton);
    CGUIObject* close = helper.GetAndCheckObjectByID(CGUI::GetInstance(), kCloseMenuButton);
    auto* openButton = dynamic_cast<CGUIButton*>(open);
    auto* closeButton = dynamic_cast<CGUIButton*>(close);
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    const int32_t actionMode = stack ? stack->GetTargetActionMode() : -1;
    const int32_t inputMode = stack ? stack->GetTargetInputMode() : -1;
    const int32_t menu = OptionRollMenu(actionMode, inputMode, dialogstates::HasRoute());
    // Hands the command to the button, or deletes it when the object was no button, so that it
    // isn't leaked. A null command clears the button.
    auto setCommand = [](CGUIButton* button, CGUICommand* command) {
        if (button != nullptr) {
            button->SetCommand(command);
        } else {
            delete command;
        }
    };
    if (menu != 0) {
        // The two commands mirror each other: each names its own button first and the other one as
        // its counterpart, around the same menu.
        setCommand(openButton, new CNavOpenRollMenuCommand(kOpenMenuButton, kCloseMenuButton, menu,
                                                           confirmswitch::kNoFadeRectangle, true));
        setCommand(closeButton, new CNavCloseRollMenuCommand(kCloseMenuButton, menu, kOpenMenuButton,
                                                             confirmswitch::kNoFadeRectangle, nullptr));
        return;
    }
    // Reached without a menu. Action mode 3 or a missing stack grays the open button and hides the
    // close button; modes 0 to 2, which get here with an input mode outside 0 to 3, leave their
    // looks alone and just lose the commands.
    if (actionMode < 0 || actionMode > 2) {
        open->SetGrayedOut(true);
        close->SetInvisible(true);
    }
    setCommand(openButton, nullptr);
    setCommand(closeButton, nullptr);
}

void CZorvatSwitchToConfirmationDialogCommand::SwitchBack() {
    SetExecuteOnce(true);
    static_cast<void>(CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString(("CZorvatSwitchToConfirmationDialogCommand::Do(): An Exception happened by trying to "
                               "switchfrom dialog with ID " +
                               std::to_string(GetOldDialogId()) + " to Confirmation dialog with trigger button ID " +
                               std::to_string(triggerObjectId_) + ".\n")
                                  .c_str())));
    // The screen may be missing if the exchange itself failed; deleting null does nothing. It must
    // go before the switch back, which names no dialog to leave.
    delete confirmswitch::ConfirmationObject(kScreen);
    CGeneralHelper::GetInstance().ExecuteOnce(new CNavSwitchDialogCommand(
        confirmswitch::kNoDialog, GetOldDialogId(), confirmswitch::kReturnTrigger, nullptr, true));
}
