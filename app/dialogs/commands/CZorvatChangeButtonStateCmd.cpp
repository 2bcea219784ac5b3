#include "app/dialogs/commands/CZorvatChangeButtonStateCmd.h"

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCheckedListActionButton = 1111;
constexpr int32_t kCheckedListSelectAllButton = 1114;
constexpr int32_t kCheckedListSelectNoneButton = 1115;
constexpr int32_t kRouteList = 983;
constexpr int32_t kRouteDialogButton = 984;

// The list fillers' rows are selection controls; dialog files may hold toggle rows.
bool IsCheckedRow(CGUIObject* row) {
    if (auto* toggle = dynamic_cast<CNavGenericButtonToggle*>(row)) return toggle->IsSelected();
    if (auto* selection = dynamic_cast<CNavSelectionControl*>(row)) return selection->IsSelected();
    return false;
}

}  // namespace

void CZorvatChangeButtonStateCmd::Do() {
    try {
        Update();
    } catch (const CGUIException&) {
        mc::LogError("An Exception is caught in CZorvatChangeButtonStateCmd::Do: Something bad happened.\n");
    }
}

void CZorvatChangeButtonStateCmd::Update() {
    auto* list = dynamic_cast<CNavScrollableList*>(mc::Find(listId_));
    if (list == nullptr) mc::Fail("CZorvatChangeButtonStateCmd::Do: The pointer to the scrollable list is NULL.\n");
    CGUIObject* selectAll = mc::Find(kCheckedListSelectAllButton);
    CGUIObject* selectNone = mc::Find(kCheckedListSelectNoneButton);
    CGUIObject* action = mc::Find(kCheckedListActionButton);
    if (selectAll == nullptr || selectNone == nullptr || action == nullptr) {
        mc::Fail("CZorvatChangeButtonStateCmd::Do: One pointer off the buttons is NULL.\n");
    }
    const int32_t rows = list->GetNumberOfEntries();
    int32_t checked = 0;
    for (int32_t i = 0; i < rows; ++i) {
        if (IsCheckedRow(list->GetEntry(i))) ++checked;
    }
    // An empty list counts both as fully checked and as having nothing checked.
    if (checked > 0) {
        action->SetGrayedOut(false);
        selectNone->SetGrayedOut(false);
    }
    selectAll->SetGrayedOut(checked >= rows);
    if (checked == 0) {
        action->SetGrayedOut(true);
        selectNone->SetGrayedOut(true);
    }
    if (listId_ == kRouteList) {
        if (CGUIObject* routeButton = mc::Find(kRouteDialogButton)) {
            routeButton->SetGrayedOut(false);
            routeButton->InvalidateArea();
        }
    }
}
