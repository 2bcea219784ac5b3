#pragma once
// Starts a route simulation over the route plan when the plan is short enough for one.
#include "gui/framework/CGUICommand.h"

class CStartRouteSimulationCmd final : public CGUICommand {
public:
    void Do() override;
};
