/*
 * Gathers the dialog's state from the GPS position source, the stored target flags, the controller
 * and the TMC manager, in that order. Each source may be absent, and its null check turns that
 * into a 0 or leaves the field as it was. The controller pointer is taken once and held for the
 * whole call, since both the position fallback and the route fields need it.
 */
#include "app/formatters/status/CRoutePlanningDialogFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/status/StoredTargetFlags.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"

namespace {

uint8_t Flag(bool value) { return value ? 1 : 0; }

// A missing route manager counts as an empty plan. One target gives hasTargets 1 and both
// multiTarget flags 0; two targets set all three.
int PlanTargetCount(CNavAppController& controller) {
    const IRouteManagerPtr plan = controller.GetRouteManager();
    return plan ? plan->GetCount() : 0;
}

}  // namespace

bool CRoutePlanningDialogFormatter::GetData(RoutePlanningDialogState& state) {
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (position && position->GetFixKind() == IGPSPosition::kFix) {
        state.positionState = 0;
    } else {
        float longitude = 0.0f;
        float latitude = 0.0f;
        const bool known = controller && controller->GetLastGpsPosition(longitude, latitude);
        state.positionState = known ? 1 : 2;
    }
    const StoredTargetFlags stored = ReadStoredTargetFlags();
    state.hasHome = stored.hasHome;
    state.hasFavorites = stored.hasFavorites;
    state.hasRecent = stored.hasRecent;
    state.reserved1 = 0;
    // Without a controller these four fields keep what the caller's record held, so a reused
    // record can carry older values.
    if (controller) {
        state.multiTargetA = Flag(PlanTargetCount(*controller) > 1);
        state.multiTargetB = Flag(PlanTargetCount(*controller) > 1);
        IRouteStoragePtr routes;
        controller->GetRouteStorage(routes);
        state.hasStoredRoutes = Flag(routes && routes->GetCount() > 0);
        state.hasTargets = Flag(PlanTargetCount(*controller) >= 1);
    }
    state.reserved2 = 0;
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    state.hasTmcMessages = Flag(tmc && tmc->GetStatus().count != 0);
    // Tells that a position object exists, not that it has a fix: it can be 1 while positionState
    // is 1 or 2.
    state.hasPosition = Flag(static_cast<bool>(position));
    return true;
}
