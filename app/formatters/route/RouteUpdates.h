#pragma once
// The route-planning screens' update commands on the controller: every position update
// (event 1) and every change of the route plan (event 11). Both events are queued once at
// registration, so the filler shows the current state at once.
#include "app/formatters/base/ControllerUpdates.h"

class CRoutePlanningListUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventPosition> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};

class CControllerEvent11UpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventRoutePlan> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
