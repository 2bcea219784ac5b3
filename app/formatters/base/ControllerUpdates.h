#pragma once
// The update commands on the application controller's event lists. The controller queues
// a filler at registration for the events that show a current state (1 to 4, 6 to 9, 11,
// 13 to 15, 17).
#include <memory>

#include "app/formatters/base/TServiceUpdateCmd.h"
#include "app/shell/controller/CNavAppController.h"

using ControllerServiceHandle = CountedServiceHandle<CNavAppController>;

using ControllerUpdates = ServiceKind<CNavAppController, ControllerServiceHandle, &CNavAppController::GetInstance,
                                      &CNavAppController::RegisterUpdateCommand>;

template <int Event>
class TControllerUpdateCmd : public TServiceUpdateCmd<ControllerUpdates, Event> {
public:
    using TServiceUpdateCmd<ControllerUpdates, Event>::TServiceUpdateCmd;
};

// The status-bar GPS icon.
class CStatusGPSUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventGpsReception> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The map screen's traffic button.
class CMapButtonTMCUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventTmcMapButton> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The status-bar traffic icon.
class CStatusTMCUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventTmcStatusBar> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// Route-related fillers, on a change of the current route.
class CAbstractRouteUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventCurrentRoute> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// Volume and mute.
class CVolumeUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventVolume> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The status-bar battery icon.
class CStatusBatteryUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventPower> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The clock.
class CTimeUpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventClock> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The load-route dialog, when the stored routes change.
class CControllerEvent16UpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventSearch> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The zoom indicator, when the map's zoom level index was recomputed.
class CControllerEvent17UpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventMapScale> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
// The next traffic message that collides with the route.
class CControllerEvent18UpdateCmd final : public TControllerUpdateCmd<CNavAppController::kEventTmcDecision> {
public:
    using TControllerUpdateCmd::TControllerUpdateCmd;
};
