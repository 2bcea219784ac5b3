#pragma once
// The address-book and recent-destinations dialogs: line 0 shows the stored target the
// user picked (its first two display lines); OK is usable when the target has a place.
#include "app/formatters/input/CSearchInputFormatter.h"

class CStoredTargetInputFormatter : public CSearchInputFormatter {
public:
    static constexpr int32_t kNoLocationText = 555;

    CStoredTargetInputFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // Writes onto the record as it comes.
    bool GetData(FormatterRecord& record) override;
};
