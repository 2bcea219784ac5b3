/*
 * Reads the checked state and entry id out of a list's row widgets, then counts the checked rows
 * or turns them into an order for deleting.
 */
#include "app/dialogs/commands/CheckedListRows.h"

#include <algorithm>
#include <functional>

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"

std::vector<CheckedListRow> ReadCheckedListRows(const CNavScrollableList& list) {
    std::vector<CheckedListRow> rows;
    const int32_t count = list.GetNumberOfEntries();
    for (int32_t i = 0; i < count; ++i) {
        CheckedListRow row;
        CGUIObject* entry = list.GetEntry(i);
        if (auto* toggle = dynamic_cast<CNavGenericButtonToggle*>(entry)) {
            row = {toggle->IsSelected(), toggle->GetEntryId()};
        } else if (auto* selection = dynamic_cast<CNavSelectionControl*>(entry)) {
            row = {selection->IsSelected(), static_cast<int32_t>(static_cast<uint32_t>(selection->GetUserValue()))};
        }
        // Rows of other classes are added too, so that index i here is row i of the list.
        rows.push_back(row);
    }
    return rows;
}

int32_t CountChecked(const std::vector<CheckedListRow>& rows) {
    return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const CheckedListRow& r) { return r.checked; }));
}

// Checked rows with ids 2, 5, 2 and an unchecked 3 give 5, 2, or 5, 3, 2 if checkedOnly is false.
// Sorting comes first because std::unique removes only neighbouring duplicates.
std::vector<int32_t> DeletionOrder(const std::vector<CheckedListRow>& rows, bool checkedOnly) {
    std::vector<int32_t> ids;
    for (const CheckedListRow& row : rows) {
        if ((row.checked || !checkedOnly) && row.entryId > 0) ids.push_back(row.entryId);
    }
    std::sort(ids.begin(), ids.end(), std::greater<int32_t>());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
