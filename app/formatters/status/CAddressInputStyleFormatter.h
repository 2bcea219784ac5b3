#pragma once
// How the address input dialogs lay out their fields, and which dialog state asks.
#include <cstdint>

#include "app/shell/CFormatter.h"

struct AddressInputStyle : FormatterRecord {
    bool inputStyle = false;
    // Only with the address database's feature byte 5; a missing setting leaves it as set.
    bool inputOrder = false;
    int32_t dialogStateType = 0;
};

class CAddressInputStyleFormatter : public CFormatter {
public:
    // True (false for another record).
    bool GetData(FormatterRecord& record) override;
};
