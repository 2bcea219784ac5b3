#pragma once
// The load-route dialog's list filler, queued again whenever the controller reports that
// the stored routes changed.
#include "app/formatters/base/ControllerUpdates.h"

class CLoadRouteUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventSearch> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
