#pragma once
// The caller's number and phone-book name for the call popup.
#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct CallerInfoData : FormatterRecord {
    CGUIString number;
    CGUIString name;
};

class CCallerInfoFormatter : public CFormatter {
public:
    // While Bluetooth is not running (or there is no manager) nothing is written; an empty
    // name keeps the caller's initial text. True, except for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};
