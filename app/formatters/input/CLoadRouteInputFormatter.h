#pragma once
// The load-route dialog: line 0 shows the name of the stored route the user picked.
#include "app/formatters/input/CSearchInputFormatter.h"

class CLoadRouteInputFormatter : public CSearchInputFormatter {
public:
    CLoadRouteInputFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // Writes onto the record as it comes.
    bool GetData(FormatterRecord& record) override;
};
