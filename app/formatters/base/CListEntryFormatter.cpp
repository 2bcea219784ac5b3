#include "app/formatters/base/CListEntryFormatter.h"

void SearchListRow::Reset() {
    id = 0;
    flag = false;
    // Emptied in place: a list asks for a row per request, and the buffers serve the next.
    firstLine.Clear();
    secondLine.Clear();
    thirdLine.Clear();
    number = 0;
    iconId = 0;
    ClearInt8Array(mask.data());
}

bool CListEntryFormatter::GetData(FormatterRecord&) { return false; }

bool CListEntryFormatter::PopRequestRow(SearchListRow& row) {
    row.Reset();
    // Through the virtual pop, so a subclass that reshapes its queue is honoured.
    return PopRequestWithData(row.id, row.flag, row.mask.data());
}
