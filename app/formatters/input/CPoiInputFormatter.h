#pragma once
// The POI input dialog: the category and subcategory lines, by the type of the current search.
#include "app/formatters/input/CSearchInputFormatter.h"

class CPoiInputFormatter : public CSearchInputFormatter {
public:
    CPoiInputFormatter() : CSearchInputFormatter(false, true) {}
    // False without a current search; writes onto the record as it comes.
    bool GetData(FormatterRecord& record) override;
};
