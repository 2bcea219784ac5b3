#pragma once
// The target input dialog in its second mode, which starts from a federal state: line 0
// the street, line 1 the house number, line 2 the crossing, line 3 the place.
#include "app/formatters/input/CSearchInputFormatter.h"

class CStateTargetInputFormatter : public CSearchInputFormatter {
public:
    static constexpr int32_t kMissingStateText = 668;

    CStateTargetInputFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // False for a selection of a kind the mode has no step for.
    bool GetData(FormatterRecord& record) override;
};
