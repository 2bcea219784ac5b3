#pragma once
// Switches the searches between the GPS position (0) and the stored reference position (1).
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CSetUseReferencePositionCmd : public CGUICommand {
public:
    // Any other value changes nothing.
    explicit CSetUseReferencePositionCmd(int32_t use) : use_(use) {}
    void Do() override;
    int32_t GetUse() const { return use_; }

private:
    int32_t use_;
};
