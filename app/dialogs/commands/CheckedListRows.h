#pragma once
// The rows of the stored-entry lists whose rows are checked or not: toggle buttons from the
// dialog files, or the selection buttons the list fillers make. Each row carries the
// 1-based id of the stored entry it shows (0: none).
#include <cstdint>
#include <vector>

class CNavScrollableList;

struct CheckedListRow {
    bool checked = false;
    int32_t entryId = 0;
};

// In row order; rows of other classes count as unchecked without entry.
std::vector<CheckedListRow> ReadCheckedListRows(const CNavScrollableList& list);
int32_t CountChecked(const std::vector<CheckedListRow>& rows);
// The ids of the checked rows (or of all rows), largest first, each once, without 0: the
// storages delete by position, and deleting from the back keeps the other positions valid.
std::vector<int32_t> DeletionOrder(const std::vector<CheckedListRow>& rows, bool checkedOnly);
