/*
 * Turns the formatter's rows into selection buttons in a scrollable list. Fill pulls rows until
 * GetData returns false and passes them to AddRow, which copies the template button, fills in the
 * copy and appends it. The ID of the list's parent decides what a tap does, through RowCommand,
 * and whether the two selection buttons are bound to the list. Do runs all of this inside
 * RunCaught.
 */
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"

#include <utility>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/route/StoredRouteCommands.h"
#include "app/formatters/search/CSelectStoredTargetRowCmd.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

constexpr const char* kScrollableListClass = "CZorvatScrollableListFillerCmd";
constexpr const char* kListNoTemplate = "CZorvatScrollableListFillerCmd::Do: The template button 1108 is missing.\n";

// The dialog switch after a tap: old dialog, new dialog, trigger object.
constexpr int32_t kListRecentTargetsDialog = 89;
constexpr int32_t kListConfirmationDialog = 64;
constexpr int32_t kListRecentTargetsTrigger = 503;
constexpr int32_t kListStoredRoutesDialog = 81;
constexpr int32_t kListRoutePlanningDialog = 6;
constexpr int32_t kListStoredRoutesTrigger = 467;
constexpr int32_t kListSelectAll = 0;
constexpr int32_t kListSelectNone = 1;

CGUICommand* SwitchAfterRowTap(int32_t from, int32_t to, int32_t trigger) {
    return new ZorvatSwitchDialogCommand(from, to, trigger, nullptr, true);
}

// Takes charge of the command in either case: the button gets it, or, when there is no such
// CGUIButton, the command handler is told to remove it, since nothing else would hold it.
void SetListButtonCommand(int32_t buttonId, CGUICommand* command) {
    auto* button = dynamic_cast<CGUIButton*>(fillers::FindInRoot(buttonId));
    if (button != nullptr) {
        button->SetCommand(command);
    } else if (command != nullptr) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command);
    }
}

// The list's own buttons carry the template's ID: the template is the first one outside it.
CNavSelectionControl* FindTemplateOutside(CGUIObject* object, const CGUIObject* list) {
    // Stopping at the list skips its whole subtree, so a copy added by an earlier row is never
    // taken for the template.
    if (object == nullptr || object == list) return nullptr;
    if (object->GetID() == CZorvatScrollableListFillerCmd::kTemplateButton) {
        if (auto* found = dynamic_cast<CNavSelectionControl*>(object)) return found;
    }
    // An object with the template's ID but another class is not accepted, yet its children are
    // still searched, depth first and in child order.
    auto* composite = dynamic_cast<CGUICompositeObject*>(object);
    if (composite == nullptr) return nullptr;
    for (int32_t i = 0; i < composite->GetNumberOfChildren(); ++i) {
        if (CNavSelectionControl* found = FindTemplateOutside(composite->GetChild(i), list)) return found;
    }
    return nullptr;
}

}  // namespace

CZorvatScrollableListFillerCmd::CZorvatScrollableListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), targetId_(objectId) {}

void CZorvatScrollableListFillerCmd::Do() { RunCaught(kScrollableListClass, [this] { Fill(); }); }

void CZorvatScrollableListFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    auto* list = dynamic_cast<CNavScrollableList*>(GetTarget());
    if (list == nullptr || GetFormatter() == nullptr) return;
    CGUIObject* marker = fillers::FindInRoot(kModeMarker);
    // A list without a parent gets 0, which matches none of the known parents and so leads to the
    // default row command.
    const int32_t parentId = list->GetParent() ? list->GetParent()->GetID() : 0;
    SearchListRow row;
    while (GetFormatter()->GetData(row)) {
        // A row with ID 0 is passed over but does not end the loop; its flag has no effect on the
        // list.
        if (row.id != 0) AddRow(*list, parentId, row, marker);
        // The same record goes into the next GetData, so values of this row must not linger in it.
        row.Reset();
    }
}

void CZorvatScrollableListFillerCmd::AddRow(CNavScrollableList& list, int32_t parentId, const SearchListRow& row,
                                            CGUIObject* marker) {
    // Tested before the list is cleared, so that a dialog without it keeps its list.
    CNavSelectionControl* templateRow = FindTemplateOutside(CGUI::GetInstance(), &list);
    if (templateRow == nullptr) fillers::Fail(kListNoTemplate);
    // A flagged row starts the list afresh. Of three rows, a flag on the first alone leaves three
    // entries, and a flag on the third leaves just that one.
    if (row.flag) list.RemoveAllEntries();
    auto* button = new CNavSelectionControl(*templateRow);
    button->SetTexts(row.firstLine, row.secondLine);
    // The step through uint32_t prevents sign extension where uintptr_t is wider: an ID of -1 is
    // stored as 0xFFFFFFFF.
    button->SetUserValue(static_cast<uintptr_t>(static_cast<uint32_t>(row.id)));
    // With the marker visible each new entry starts unselected; otherwise the copy's selection is
    // not touched here.
    if (marker != nullptr && !marker->IsInvisible()) button->SetSelected(false);
    button->SetCommand(RowCommand(parentId, row));
    list.AddEntry(button, -1, 0);
    list.InvalidateArea();
    // Bound while adding a row, so a run that adds none leaves the two selection buttons as they
    // were.
    if (parentId == kDeleteTargetsParent) BindSelectAll(kTargetsList, kDeleteTargetsParent);
    if (parentId == kDeleteRoutesParent) BindSelectAll(kRoutesList, kDeleteRoutesParent);
}

CGUICommand* CZorvatScrollableListFillerCmd::RowCommand(int32_t parentId, const SearchListRow& row) const {
    switch (parentId) {
        case kRecentTargetsParent:
            return new CSelectStoredTargetRowCmd(
                row, SwitchAfterRowTap(kListRecentTargetsDialog, kListConfirmationDialog, kListRecentTargetsTrigger));
        case kStoredRoutesParent:
            return new CLoadStoredRouteCmd(row.id,
                                           SwitchAfterRowTap(kListStoredRoutesDialog, kListRoutePlanningDialog, kListStoredRoutesTrigger));
        default:
            // The delete dialogs end up here as well: their rows act on the list given by
            // targetId_ and switch no dialog.
            return upper::zorvatChangeButtonStateCmd.Create(targetId_);
    }
}

void CZorvatScrollableListFillerCmd::BindSelectAll(int32_t listId, int32_t parentId) {
    SetListButtonCommand(kSelectAllButton, upper::zorvatSelectAllNoneFromListCmd.Create(listId, parentId, kListSelectAll));
    SetListButtonCommand(kSelectNoneButton, upper::zorvatSelectAllNoneFromListCmd.Create(listId, parentId, kListSelectNone));
}
