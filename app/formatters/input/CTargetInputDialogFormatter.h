#pragma once
// The target input dialog in its normal mode: country, place, street, house number or
// crossing, each line filled from the selected result; the focus goes to the next step.
#include "app/formatters/input/CSearchInputFormatter.h"

class CTargetInputDialogFormatter : public CSearchInputFormatter {
public:
    CTargetInputDialogFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // False for a selection of a kind the dialog has no step for.
    bool GetData(FormatterRecord& record) override;
};
