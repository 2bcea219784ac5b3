#pragma once
// Starts the recalculation around traffic messages once the map screen is ready for it,
// then goes.
#include "gui/framework/CGUICommand.h"

class CTMCRecalculationCmd final : public CGUICommand {
public:
    void Do() override;
};
