#pragma once
// The device edition's POI search dialogs: line 0 the category, line 1 the subcategory,
// line 2 the POI, around the reference position or the GPS position.
#include "app/formatters/input/CSearchInputFormatter.h"

class CPoiSearchInputFormatter : public CSearchInputFormatter {
public:
    CPoiSearchInputFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    bool GetData(FormatterRecord& record) override;
};
