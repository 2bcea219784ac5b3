/*
 * Runs the route planning dialog in two ways. If its root object doesn't exist yet, the dialog is
 * loaded, its fixed buttons are wired and the list fillers are queued; if it does, the trigger's
 * action is carried out on the objects already there. The buttons carry new switches from dialog 6
 * to itself, so each press comes back through Do with its own trigger ID. What must last from one
 * press to the next, namely the back target, the selected row and its neighbours, lives in one
 * static state and not in the commands.
 */
#include "app/dialogs/navigation/CZorvatSwitchToRoutePlanningDialogCommand.h"

#include <optional>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CRoutePlanningListFillerCmd.h"
#include "app/dialogs/fillers/CZorvatCheckRunningSimulationCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/RoutePlanEntryCommands.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/route/StoredRouteCommands.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/plan/IRouteManager.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"

namespace routeplanningswitch {

using Self = CZorvatSwitchToRoutePlanningDialogCommand;

// Turns a row button into a list index: page times four plus the row. The row IDs and kMenuPlaces
// must match this number.
constexpr int32_t kRowsPerPage = 4;
constexpr int32_t kEntryImage = 498;
// Shown on the menu's entry button when the selected entry is the last but one of the list.
constexpr int32_t kBeforeLastImage = 493;
constexpr int32_t kDetailsButton = 963;
constexpr int32_t kRouteOverviewButton = 962;
constexpr int32_t kStartButton = 1059;
constexpr int32_t kBackButton = 1060;
constexpr int32_t kTargetSelectionDialog = 8;
constexpr int32_t kMapDialog = 3;
constexpr int32_t kDeleteQuestion = 911;
constexpr int32_t kKeepButtonText = 358;
constexpr int32_t kDeleteButtonText = 357;
constexpr int32_t kQuestionPopup = 1;
constexpr int32_t kAnimatedBox = 1;
// Entering from the confirmation, the demos or the map (asked by object 504 or by none)
// leads back to the target selection.
constexpr int32_t kConfirmationDialog = 64;
constexpr int32_t kDemoDialogs[] = {87, 108};
constexpr int32_t kMapTriggersToSelection[] = {504, 0};
// Entering from these dialogs keeps the back target: they are stations of the planning.
constexpr int32_t kKeepingDialogs[] = {99, 101, 81, 79, 12, 6};
// The runs that leave the status bar as it is: the menu's own actions and row presses.
constexpr int32_t kMenuTriggers[] = {1076, 1077, 1078, 1079, 1082, 1083, 1084, 1085};

// Created at the first call and shared by all commands, since the press on a row and the later
// press on a menu button run in different command objects.
Self::MenuState& State() {
    static Self::MenuState state;
    return state;
}

// The array's length is deduced, so an ID can be added to a set without changing a count.
template <size_t N>
bool In(const int32_t (&set)[N], int32_t value) {
    for (int32_t each : set) {
        if (each == value) return true;
    }
    return false;
}

CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

bool IsRowButton(int32_t id) { return id >= Self::kFirstRow && id <= Self::kLastRow; }

// Relies on the row IDs being consecutive: 1084 gives 2. An ID that is no row button gives 0, so
// it counts as the first row of the page.
int32_t RowOf(int32_t id) { return IsRowButton(id) ? id - Self::kFirstRow : 0; }

ZorvatSwitchDialogCommand* SwitchTo(int32_t target, int32_t trigger) {
    return new ZorvatSwitchDialogCommand(Self::kDialogId, target, trigger, nullptr, true);
}

// Takes a command over in either case: a button gets it, and without a button it is removed
// through the command handler instead of being dropped. Null clears the button.
void SetCommand(CGUIObject* object, CGUICommand* command) {
    if (auto* button = dynamic_cast<CGUIButton*>(object)) {
        button->SetCommand(command);
    } else if (command != nullptr) {
        RemoveFromCommandHandler(command);
    }
}

void Gray(CGUIObject* object, bool grayed) {
    if (object != nullptr) object->SetGrayedOut(grayed);
}

// A missing controller or route manager counts as an empty plan, so the callers gray their buttons
// instead of failing.
int32_t RoutePlanTargets() {
    if (!CNavAppController::HasInstance()) return 0;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const IRouteManagerPtr manager = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    return manager ? manager->GetCount() : 0;
}

// Detail information for the plan, when the search manager's provider has some to show.
void SetDetailsButton() {
    CGUIObject* details = FindInRoot(kDetailsButton);
    if (details == nullptr) return;
    // The hook is asked only once it is filled; an unfilled one counts as nothing to show.
    const bool available = upper::searchInfoProviderAvailable.IsFilled() && upper::searchInfoProviderAvailable.Call();
    details->SetGrayedOut(!available);
}

// For a row button, the menu's vertical offset in pixels and the rows that are selected after a
// move up or down. The neighbours wrap around: above the first row (1082) stands the last (1085),
// because such a move crosses to the previous page.
struct MenuPlace {
    int32_t row;
    int32_t offset;
    int32_t above;
    int32_t below;
};
constexpr MenuPlace kMenuPlaces[] = {
    {1082, 0, 1085, 1083},
    {1083, 45, 1082, 1084},
    {1084, 90, 1083, 1085},
    {1085, 135, 1084, 1082},
};

}  // namespace routeplanningswitch

namespace rps = routeplanningswitch;

// The trigger is kept as a copy that RunMenuAction may overwrite, so GetTriggerObjectId can give
// another ID after a run.
CZorvatSwitchToRoutePlanningDialogCommand::CZorvatSwitchToRoutePlanningDialogCommand(const int32_t& oldDialogId,
                                                                                     const int32_t& parentObjectId,
                                                                                     const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

const CZorvatSwitchToRoutePlanningDialogCommand::MenuState& CZorvatSwitchToRoutePlanningDialogCommand::GetMenuState() {
    return rps::State();
}

void CZorvatSwitchToRoutePlanningDialogCommand::ResetMenuStateForTesting() { rps::State() = MenuState{}; }

void CZorvatSwitchToRoutePlanningDialogCommand::Do() {
    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        // Leaves the stack in mode 1, the one the confirmation dialog uses for adding a stop. A
        // trigger there that sets no mode of its own finds this value.
        static_cast<void>(stack->SetTargetActionMode(1));
    }
    // Within the dialog nothing waits; the wait animation stops on every way out.
    std::optional<WaitAnimationScope> wait;
    if (GetOldDialogId() == kDialogId || triggerObjectId_ == kFromRouteStopMenu) {
        StopDeviceStatusBar();
    } else {
        wait.emplace();
    }
    // Must come before Load, which wires the back button with the target stored here.
    SetBackTarget();
    // Queued ahead of the list fillers that Load queues.
    if (triggerObjectId_ == kLoadSelectedRoute) QueueCommand(new CLoadSelectedRouteCmd());
    // The root object decides between the two ways, not the old dialog's ID: coming from another
    // dialog while the root still exists also runs without loading.
    if (auto* root = dynamic_cast<CGUICompositeObject*>(rps::FindInRoot(kRootObject))) {
        if (!RunShown(*root)) {
            // The press opens nothing; only the status bar comes back.
            StartDeviceStatusBar();
            return;
        }
    } else {
        Load();
    }
    if (!rps::In(rps::kMenuTriggers, triggerObjectId_)) StartDeviceStatusBar();
}

// Coming from 64, or from the map with trigger 504, leads back to 8; from the map with another
// trigger, back to 3. Dialog 12 changes nothing. Dialog 6 itself is among the keeping ones, so a
// menu press doesn't make the planning its own back target.
void CZorvatSwitchToRoutePlanningDialogCommand::SetBackTarget() const {
    const int32_t old = GetOldDialogId();
    const bool fromMap = old == rps::kMapDialog && rps::In(rps::kMapTriggersToSelection, triggerObjectId_);
    if (old == rps::kConfirmationDialog || fromMap || rps::In(rps::kDemoDialogs, old)) {
        rps::State().backTarget = rps::kTargetSelectionDialog;
    } else if (!rps::In(rps::kKeepingDialogs, old)) {
        rps::State().backTarget = old;
    }
}

bool CZorvatSwitchToRoutePlanningDialogCommand::RunShown(CGUICompositeObject& root) {
    const int32_t old = GetOldDialogId();
    // The base class's exchange doesn't run on this path, so the objects of the dialog being left
    // are removed here.
    if (old != -1 && old != kDialogId) DeleteLeftDialog(rps::FindInRoot(CMyGUI::GetDialogObjectHandle(old)));
    // A refresh and the deletion of the plan touch no single entry; for them it is enough to bring
    // the buttons below up to date.
    if (old == kDialogId && triggerObjectId_ != kRefresh && triggerObjectId_ != kDeletePlan) {
        if (!RunMenuAction(root)) return false;
    }
    rps::SetDetailsButton();
    const int32_t targets = rps::RoutePlanTargets();
    rps::Gray(rps::FindInRoot(rps::kRouteOverviewButton), targets == 0);
    rps::Gray(rps::FindInRoot(kDeletePlan), targets == 0);
    // A route needs two targets at least. With one the plan can be deleted but not started.
    rps::Gray(rps::FindInRoot(rps::kStartButton), targets < 2);
    return true;
}

// Works out the selected entry from the trigger and the stored row, then moves, labels and wires
// the entry menu to fit. A move has already been made in the plan when this runs, so here the
// selection just follows the entry.
bool CZorvatSwitchToRoutePlanningDialogCommand::RunMenuAction(CGUICompositeObject& root) {
    rps::MenuPlace place{0, 0, 0, 0};
    CGUIObject* menu = root.GetObjectByID(kMenu);
    auto* list = dynamic_cast<CNavScrollableList*>(root.GetObjectByID(kList));
    int32_t entryImage = rps::kEntryImage;
    bool relabel = false;
    // After a deletion the list goes back to the top and the run continues as a press on the entry
    // button, which hides the menu at the end.
    if (triggerObjectId_ == kAfterDeletion) {
        if (list != nullptr) list->ScrollToEntry(0);
        triggerObjectId_ = kEntryButton;
    }
    // With entry 8 as the first visible one the page is 2, and row button 1084 stands for entry
    // 10.
    const int32_t page = list ? list->GetFirstVisibleIndex() / rps::kRowsPerPage : 0;
    const auto entryAt = [list](int32_t index) { return list ? list->GetEntry(index) : nullptr; };
    MenuState& state = rps::State();

    int32_t selectedIndex = -1;
    CGUIObject* selectedEntry = nullptr;
    if (triggerObjectId_ == kDelete) {
        const int32_t index = page * rps::kRowsPerPage + rps::RowOf(state.selectedRow);
        // The start of the plan is never deleted from here.
        if (index != 0) QueueDeleteQuestion(index);
        selectedIndex = index;
        // With this trigger the entry's content isn't used, because relabel is cleared below. It
        // just has to be non-null for the menu's place to be looked up from the stored row.
        selectedEntry = entryAt(page * rps::kRowsPerPage);
    } else if (triggerObjectId_ == kMoveUp || triggerObjectId_ == kMoveDown) {
        int32_t index = page * rps::kRowsPerPage + rps::RowOf(state.selectedRow);
        if (triggerObjectId_ == kMoveUp) {
            // Entry 0, the start, is never taken over by a move. From entry 4, the first row of
            // page 1, the selection goes to entry 3 and the stored row from 1082 to 1085.
            if (index - 1 != 0) --index;
            selectedEntry = entryAt(index);
            state.selectedRow = state.rowAbove;
            if (list != nullptr) list->ScrollToEntry(index);
        } else {
            const int32_t count = list ? list->GetNumberOfEntries() : 0;
            // The last entry is out of reach in the same way: of six entries, 3 becomes 4, but 4
            // stays.
            if (static_cast<uint32_t>(index + 1) < static_cast<uint32_t>(count - 1)) ++index;
            selectedEntry = entryAt(index);
            state.selectedRow = state.rowBelow;
            // The first row of a new page brings the whole page into view.
            if (list != nullptr) list->ScrollToEntry((index - 1) % rps::kRowsPerPage == 3 ? index + 4 : index);
        }
    } else {
        const int32_t index = page * rps::kRowsPerPage + rps::RowOf(triggerObjectId_);
        selectedEntry = entryAt(index);
        const bool outOfView = selectedEntry == nullptr || list == nullptr || !list->IsInVisibleRows(selectedEntry);
        // A row press opens no menu on an empty or hidden row, nor on the start of the plan. Row
        // 1082 is therefore refused on page 0 but accepted on page 1, where it is entry 4.
        if (rps::IsRowButton(triggerObjectId_) && (outOfView || (triggerObjectId_ == kFirstRow && page == 0))) {
            return false;
        }
        // For the entry button this stores an ID that matches no menu place, so the menu isn't
        // relabelled and the neighbours stay as they were.
        state.selectedRow = triggerObjectId_;
    }
    // Asked from the list again, since the index was worked out separately in each branch. A
    // missing list or entry gives -1, which SetMoveButtons takes as no selection.
    if (triggerObjectId_ != kDelete) selectedIndex = list && selectedEntry ? list->IndexOfEntry(selectedEntry) : -1;
    const int32_t count = list ? list->GetNumberOfEntries() : 0;
    // With six entries this is entry 4, the last one that a move down can reach.
    if (count == selectedIndex + 2) entryImage = rps::kBeforeLastImage;
    if (selectedEntry != nullptr) {
        for (const rps::MenuPlace& each : rps::kMenuPlaces) {
            if (each.row != state.selectedRow) continue;
            place = each;
            state.rowAbove = each.above;
            state.rowBelow = each.below;
            relabel = true;
        }
    }
    // While the question is open, the menu keeps the text and image of the entry it asks about.
    if (triggerObjectId_ == kDelete) relabel = false;

    auto* entryButton = dynamic_cast<CNavGenericButton*>(root.GetObjectByID(kEntryButton));
    auto* entry = dynamic_cast<CGUIButton*>(selectedEntry);
    if (relabel && entryButton != nullptr) {
        if (entry && entry->GetLabel() && entryButton->GetLabel()) {
            entryButton->GetLabel()->SetText(entry->GetLabel()->GetTextString());
        }
        entryButton->SetImages(entryImage, entryImage, entryImage, entryImage, entryImage);
    }
    rps::SetCommand(root.GetObjectByID(kDelete), rps::SwitchTo(kDialogId, kDelete));
    // The move commands hold the entry's index, so they have to be made anew whenever the
    // selection changes.
    SetMoveButtons(root, selectedIndex, count);
    if (menu != nullptr) {
        // Positions are fixed-point with 16 fractional bits: an offset of 90 pixels is set as
        // 5898240. Without a matching row the offset is 0.
        menu->SetRelativeY(place.offset << 16);
        if (CGUICompositeObject* parent = menu->GetParent()) parent->BringObjectToFront(menu);
        menu->SetInvisible(triggerObjectId_ == kEntryButton);
    }
    return true;
}

void CZorvatSwitchToRoutePlanningDialogCommand::SetMoveButtons(CGUICompositeObject& root, int32_t selectedIndex,
                                                               int32_t entryCount) {
    CGUIObject* up = root.GetObjectByID(kMoveUp);
    CGUIObject* down = root.GetObjectByID(kMoveDown);
    // Both start out active, because an earlier run may have grayed them for another entry.
    rps::Gray(up, false);
    rps::Gray(down, false);
    if (selectedIndex < 0) {
        // No entry is selected: nothing to move, and no move of entry -1 may reach the plan.
        rps::Gray(up, true);
        rps::Gray(down, true);
        rps::SetCommand(up, nullptr);
        rps::SetCommand(down, nullptr);
        return;
    }
    // Entry 0 is the start, and entry 1 would take its place.
    if (static_cast<uint32_t>(selectedIndex) < 2u) {
        rps::Gray(up, true);
    } else {
        rps::SetCommand(up, new CNavRoutePlanMoveCmd(selectedIndex, CNavRoutePlanMoveCmd::kMoveUp,
                                                     rps::SwitchTo(kDialogId, kMoveUp)));
    }
    // With six entries, 0 to 3 can move down. The follow-up runs this dialog again with the
    // button's own ID, so that the selection follows the moved entry.
    if (static_cast<uint32_t>(selectedIndex) < static_cast<uint32_t>(entryCount - 2)) {
        rps::SetCommand(down, new CNavRoutePlanMoveCmd(selectedIndex, CNavRoutePlanMoveCmd::kMoveDown,
                                                       rps::SwitchTo(kDialogId, kMoveDown)));
    } else {
        rps::Gray(down, true);
    }
}

// Keeping the entry comes back as a press on the entry button and closes the menu. Deleting
// removes the entry at this index first and then comes back with kAfterDeletion.
void CZorvatSwitchToRoutePlanningDialogCommand::QueueDeleteQuestion(int32_t index) const {
    upper::MessageBoxRequest request;
    request.popupId = rps::kQuestionPopup;
    request.mode = rps::kAnimatedBox;
    request.text = LocalisedText(rps::kDeleteQuestion);
    request.button = LocalisedText(rps::kKeepButtonText);
    request.followUp = rps::SwitchTo(kDialogId, kEntryButton);
    request.secondButton = LocalisedText(rps::kDeleteButtonText);
    request.secondFollowUp = new CNavRoutePlanDeleteCmd(index, rps::SwitchTo(kDialogId, kAfterDeletion));
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    // Without a box nobody has taken over the two follow-ups, so both are removed here.
    if (box == nullptr) {
        RemoveFromCommandHandler(request.followUp);
        RemoveFromCommandHandler(request.secondFollowUp);
        return;
    }
    QueueCommand(box);
}

void CZorvatSwitchToRoutePlanningDialogCommand::Load() {
    // Must come first, as it brings in the objects that are looked up below.
    CNavBaseSwitchDialogCommand::Do();
    auto* root = dynamic_cast<CGUICompositeObject*>(rps::FindInRoot(kRootObject));
    rps::SetDetailsButton();
    if (root != nullptr) AddStatusPanelDialogs(*root);
    rps::SetCommand(rps::FindInRoot(kDeletePlan),
                    new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kDeletePlan,
                                                  rps::SwitchTo(kDialogId, kDeletePlan), true));
    // The target is fixed at this moment: a later change of the stored back target doesn't reach
    // this command.
    rps::SetCommand(rps::FindInRoot(rps::kBackButton), rps::SwitchTo(rps::State().backTarget, 0));
    if (CGUIObject* start = rps::FindInRoot(rps::kStartButton)) {
        rps::SetCommand(start, new CZorvatCheckRunningSimulationCommand(0));
    }
    const int32_t targets = rps::RoutePlanTargets();
    rps::Gray(rps::FindInRoot(rps::kRouteOverviewButton), targets < 2);
    rps::Gray(rps::FindInRoot(kDeletePlan), targets == 0);
    rps::Gray(rps::FindInRoot(rps::kStartButton), targets < 2);
    // Queued last, when the buttons have their commands and their grayed state.
    CRoutePlanningListFillerCmd::QueueBoundFillers();
}
