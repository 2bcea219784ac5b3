/*
 * Gives all entries of a list the same selection state and grays the related buttons to match.
 * Apply does the work; Do turns a GUI exception from it into a log line.
 */
#include "app/dialogs/commands/CZorvatSelectAllNoneFromListCmd.h"

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kSelectListActionButton = 1111;
constexpr int32_t kSelectListAllButton = 1114;
constexpr int32_t kSelectListNoneButton = 1115;

}  // namespace

void CZorvatSelectAllNoneFromListCmd::Do() {
    try {
        Apply();
    } catch (const CGUIException&) {
        mc::LogError("An Exception is caught in CZorvatSelectAllNoneFromListCmd::Do: Something bad happened.\n");
    }
}

void CZorvatSelectAllNoneFromListCmd::Apply() {
    auto* list = dynamic_cast<CNavScrollableList*>(mc::Find(listId_));
    CGUIObject* selectAll = mc::Find(kSelectListAllButton);
    CGUIObject* selectNone = mc::Find(kSelectListNoneButton);
    CGUIObject* action = mc::Find(kSelectListActionButton);
    // Everything is looked up before the first change, so a missing button cannot leave the rows
    // changed and the buttons not.
    if (list == nullptr || selectAll == nullptr || selectNone == nullptr || action == nullptr) return;
    const bool select = selectNone_ == 0;
    for (int32_t i = 0; i < list->GetNumberOfEntries(); ++i) {
        CGUIObject* entry = list->GetEntry(i);
        // The two casts are independent, and an entry of neither type is passed over.
        if (auto* selection = dynamic_cast<CNavSelectionControl*>(entry)) selection->SetSelected(select);
        // Rows of a dialog file may be toggles rather than selection controls.
        if (auto* toggle = dynamic_cast<CNavGenericButtonToggle*>(entry)) toggle->SetToggled(select);
    }
    // Flag 0 makes select true: none and action become usable and all is grayed. Any other flag
    // does the reverse, as nothing is left to act on.
    selectNone->SetGrayedOut(!select);
    action->SetGrayedOut(!select);
    selectAll->SetGrayedOut(select);
    list->InvalidateArea();
}
