#include "app/formatters/base/CListEntryFormatter.h"

void SearchListRow::Reset() {
    id = 0;
    flag = false;
    firstLine = CGUIString();
    secondLine = CGUIString();
    thirdLine = CGUIString();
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
