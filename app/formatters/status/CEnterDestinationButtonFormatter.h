#pragma once
// The enter-destination button and the target selection menu: which of their entries
// can be used, as ten flag bytes.
#include <array>
#include <cstdint>

#include "app/shell/CFormatter.h"

struct EnterDestinationState : FormatterRecord {
    std::array<uint8_t, 10> bytes{};
};

class CEnterDestinationButtonFormatter : public CFormatter {
public:
    // True (false for another record).
    bool GetData(FormatterRecord& record) override;
};

class CTargetSelectionMenuFormatter : public CEnterDestinationButtonFormatter {
public:
    // The target selection dialog's own values for the same record; true.
    virtual bool GetMenuState(EnterDestinationState& state);
};
