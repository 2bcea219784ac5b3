/*
 * Deletes stored destinations and then chooses the dialog to show next. The candidate return
 * dialog is found from the dialog state stack before anything is deleted or switched. Erasing
 * checked entries runs one command per entry and does its own switch, while the other two actions
 * queue a single command and rely on the third value for going back.
 */
#include "app/dialogs/commands/CZorvatEraseTargetCommand.h"

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CheckedListRows.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kTargetsTargetSelectionDialog = 8;
constexpr int32_t kTargetsDestinationMenuDialog = 99;
constexpr int32_t kTargetsRouteStopMenuDialog = 101;
constexpr int32_t kTargetsEraseListDialog = 89;
constexpr int32_t kTargetsNoTrigger = 0;
constexpr int32_t kTargetsRecentTargetsParent = 993;
constexpr int32_t kTargetsFavouritesParent = 994;

// 0 when the dialog is not on the stack (the root's position too).
uint32_t StackPositionOfType(const CDialogStateStack& stack, int32_t type) {
    uint32_t position = 0;
    if (!stack.IndexOfType(type, position)) return 0;
    return position;
}

// Without a controller the mode counts as 0, which makes EraseChecked pick the recent targets
// parent.
int32_t ControllerSearchMode() {
    if (!CNavAppController::HasInstance()) return 0;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    return controller ? controller->GetSearchMode() : 0;
}

}  // namespace

int32_t EraseReturnDialog() {
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (!stack) return kTargetsTargetSelectionDialog;
    const uint32_t selection = StackPositionOfType(*stack, kTargetsTargetSelectionDialog);
    const uint32_t destinations = StackPositionOfType(*stack, kTargetsDestinationMenuDialog);
    const uint32_t routeStops = StackPositionOfType(*stack, kTargetsRouteStopMenuDialog);
    // Higher positions are more recent. Selection at 1, destination menu at 3 and route stop menu
    // at 2 give 99; selection at 2 with the destination menu at 1 gives 8. With none on the stack
    // all three are 0 and the result is 8.
    if (destinations <= selection && routeStops <= selection) return kTargetsTargetSelectionDialog;
    return destinations > routeStops ? kTargetsDestinationMenuDialog : kTargetsRouteStopMenuDialog;
}

void CZorvatEraseTargetCommand::ReadFromStream() {
    values_ = ReadEraseCommandValues("CZorvatEraseTargetCommand::ReadFromStream");
}

void CZorvatEraseTargetCommand::Do() {
    auto* list = dynamic_cast<CNavScrollableList*>(mc::Find(values_.listId));
    const int32_t returnDialog = EraseReturnDialog();
    // A missing list skips the deletion only; the switch back below still takes place if it was
    // asked for.
    if (list != nullptr) {
        switch (values_.action) {
            case kEraseChecked:
                EraseChecked(*list, returnDialog);
                break;
            case kEraseAll:
                mc::Queue(new CDeleteAllStoredTargetsCmd());
                break;
            case kEraseSelected:
                mc::Queue(new CDeleteSelectedStoredTargetCmd());
                break;
            default:
                break;
        }
    }
    if (values_.third == kReturnAfterwards) {
        mc::RunOnce(new CNavSwitchDialogCommand(kTargetsEraseListDialog, returnDialog, kTargetsNoTrigger, nullptr, true));
    }
}

void CZorvatEraseTargetCommand::EraseChecked(const CNavScrollableList& list, int32_t returnDialog) {
    // This snapshot serves both the deletions and the count after them, so the count is not
    // affected by entries already deleted.
    const std::vector<CheckedListRow> rows = ReadCheckedListRows(list);
    for (int32_t id : DeletionOrder(rows, true)) mc::RunOnce(new CDeleteStoredTargetCmd(id));
    // With 4 of 4 entries checked nothing is left to show, so the switch goes to the return
    // dialog. An empty list, 0 of 0, does the same.
    if (CountChecked(rows) == static_cast<int32_t>(rows.size())) {
        mc::RunOnce(new CNavSwitchDialogCommand(kTargetsEraseListDialog, returnDialog, kTargetsNoTrigger, nullptr, true));
        return;
    }
    // The list opens again with the entries that are left.
    const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // The switch starts from whatever dialog is on top now, or from -1 when there is no stack.
    const int32_t current = stack ? stack->GetCurrentType() : -1;
    const int32_t parent = ControllerSearchMode() == 0 ? kTargetsRecentTargetsParent : kTargetsFavouritesParent;
    mc::RunOnce(new ZorvatSwitchDialogCommand(current, kTargetsEraseListDialog, parent, nullptr, true));
}
