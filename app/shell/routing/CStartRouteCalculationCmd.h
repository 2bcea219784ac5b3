#pragma once
// Starts navigation once the GPS has a fix: without one it waits through the GPS-signal
// requester, which starts it again; with a fix (or no GPS position at all) and a route plan
// of two targets or more it starts the calculation from the position.
#include "gui/framework/CGUICommand.h"

class CStartRouteCalculationCmd final : public CGUICommand {
public:
    static constexpr int32_t kMapModeCalculation = 2;

    // restart: the plan starts over at its first target. Also queues, at once, the check of
    // the map mode that switches the map screen to calculation mode.
    explicit CStartRouteCalculationCmd(bool restart);
    void Do() override;
    bool IsRestart() const { return restart_; }

private:
    bool restart_;
};
