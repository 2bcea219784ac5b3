/*
 * Reads the rows of the list, counts the checked ones and grays out the three list buttons to
 * match. Do guards Update and logs a CGUIException.
 */
#include "app/dialogs/commands/CZorvatChangeButtonStateCmd.h"

#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CheckedListRows.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCheckedListActionButton = 1111;
constexpr int32_t kCheckedListSelectAllButton = 1114;
constexpr int32_t kCheckedListSelectNoneButton = 1115;
constexpr int32_t kRouteList = 983;
constexpr int32_t kRouteDialogButton = 984;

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
    // All three buttons are looked up before the first one is changed, so a missing button leaves
    // the others as they were.
    if (selectAll == nullptr || selectNone == nullptr || action == nullptr) {
        mc::Fail("CZorvatChangeButtonStateCmd::Do: One pointer off the buttons is NULL.\n");
    }
    const std::vector<CheckedListRow> rows = ReadCheckedListRows(*list);
    const int32_t checked = CountChecked(rows);
    // An empty list counts both as fully checked and as having nothing checked.
    action->SetGrayedOut(checked == 0);
    selectNone->SetGrayedOut(checked == 0);
    // With 2 of 5 rows checked all three buttons are enabled; with 5 of 5 only select all is
    // grayed out. Without rows the test is 0 >= 0, so all three are grayed out.
    selectAll->SetGrayedOut(checked >= static_cast<int32_t>(rows.size()));
    if (listId_ == kRouteList) {
        // The route list has one more button, which is enabled whatever the count; its absence is
        // no error.
        if (CGUIObject* routeButton = mc::Find(kRouteDialogButton)) {
            routeButton->SetGrayedOut(false);
            routeButton->InvalidateArea();
        }
    }
}
