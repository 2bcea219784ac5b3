#pragma once
// The address input dialog: country, place, street and house-number lines, by the type of the current search.
#include "app/formatters/input/CSearchInputFormatter.h"

class CAddressInputFormatter : public CSearchInputFormatter {
public:
    CAddressInputFormatter() : CSearchInputFormatter(false, true) {}
    // False without a current search; writes onto the record as it comes.
    bool GetData(FormatterRecord& record) override;
};
