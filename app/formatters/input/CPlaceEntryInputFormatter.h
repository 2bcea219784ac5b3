#pragma once
// The input dialogs whose lines show place entries (dialogs 374, 109, 113, 229 and 973), by
// the type of the current search.
#include "app/formatters/input/CSearchInputFormatter.h"

class CPlaceEntryInputFormatter : public CSearchInputFormatter {
public:
    CPlaceEntryInputFormatter() : CSearchInputFormatter(false, true) {}
    // False without a current search; writes onto the record as it comes.
    bool GetData(FormatterRecord& record) override;
};
