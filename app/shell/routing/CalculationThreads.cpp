/*
 * Holds the worker functions for calculating a route from the position, calculating a whole plan,
 * simulating, detouring and recalculating around traffic. Each one receives the CNavAppController
 * as its argument, holds the calculation lock until it returns, and fetches manager, core and
 * drawer anew. The work is framed by the drawer's BeginCalculation and EndCalculation and by
 * switching the core's calculation display on and off. If there is a map control manager, every
 * way out reports OnRouteCalculationFinished to it.
 */
#include "app/shell/routing/CalculationThreads.h"

#include <cwchar>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/TargetText.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CalculationLock.h"
#include "app/shell/routing/ICalculationServices.h"
#include "app/shell/routing/QueuedCommands.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"

namespace {

constexpr int32_t kMapViewFollow = 0;
constexpr const wchar_t* kLastGpsPositionKey = L"/Settings/LastGpsPosition";
constexpr const wchar_t* kCalculationThreadsLastDestinationKey = L"/Settings/LastNavDestinationPoint";

// The detour and the traffic recalculation differ only in the engine call of step 3.
template <class Calculate>
uint32_t RunAroundCurrentRoute(CNavAppController& controller, Calculate calculate) {
    // Taken before anything is looked up, so that the objects fetched below are those present
    // after an earlier worker has finished.
    RecursiveLockGuard calculation(CalculationLock());
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    // A drawer can only come from the manager, so the manager is not tested again in this branch.
    if (core && drawer != nullptr) {
        drawer->BeginCalculation();
        drawer->ShowPlanArea();
        core->SetCalculationDisplay(true);
        ITargetPtr destination;
        // Without a plan or a current target the destination stays null and is passed on like
        // that.
        if (IRouteManagerPtr plan = controller.GetRouteManager()) static_cast<void>(plan->GetCurrentTarget(&destination));
        drawer->SetLeg(destination, ITargetPtr());
        // The engine call runs on this thread, between the begin and end steps. Its outcome is not
        // passed back, so the closing steps are the same whether or not a route was found.
        calculate(*core, *drawer);
        drawer->ZoomToPosition();
        drawer->Reset();
        drawer->EndCalculation();
        core->SetCalculationDisplay(false);
        core->RedrawMap();
        manager->OnRouteCalculationFinished();
        QueueAdjustMapView(kMapViewFollow);
        return 0;
    }
    // The common end of a worker that found nothing to calculate with.
    if (manager) manager->OnRouteCalculationFinished();
    return 0;
}

// Fits the map to the plan and the position unless it shows both already.
void FitMapTo(IMapControl& map, CMapControlManager& manager, const IRouteManagerPtr& plan, GeoPoint position) {
    // Starts as a rectangle of no size at the position, which is what gets shown when the plan has
    // no bounds.
    GeoRect area{position.x, position.y, position.x, position.y};
    if (plan) {
        GeoRect planArea;
        if (const GeoRect* bounds = plan->GetBoundingRect(&planArea, false)) {
            area = *bounds;
            // The position is added to the plan's bounds because it may lie outside them, for
            // example when the drive starts away from the first target.
            area.Unite(GeoRect{position.x, position.y, position.x, position.y});
        }
    }
    const GeoRect view = map.GetVisibleArea();
    // All four sides must lie inside the view, edges included. A view of 8 to 12 by 48 to 52 holds
    // an area of 9 to 11 by 49 to 51, so the map is not moved; an area reaching to 12.5 would move
    // it.
    if (view.x0 <= area.x0 && view.x1 >= area.x1 && view.y0 <= area.y0 && view.y1 >= area.y1) return;
    ScreenRect free;
    // The manager's free rectangle limits where the area may go on the screen; null is passed when
    // it has none.
    static_cast<void>(map.ShowAreaInScreenRect(area, manager.GetVisibleArea(free) ? &free : nullptr));
    map.Redraw(true);
}

void StoreLastPositionAndDestination(const PositionInfo& position, const IRouteManagerPtr& plan) {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    // Only the pair 0, 0 is taken as no position. A single zero coordinate is valid here, as on
    // the equator.
    if (position.GetFixState() == PositionInfo::kFixStateFix && (position.longitude != 0.0f || position.latitude != 0.0f)) {
        wchar_t text[64];
        // Longitude comes first: 8.5 and 47.25 give 8.500000|47.250000. If the text did not fit
        // the buffer, swprintf would return a negative value and the stored position would be
        // kept.
        const int length = std::swprintf(text, sizeof text / sizeof text[0], L"%f|%f",
                                         static_cast<double>(position.longitude), static_cast<double>(position.latitude));
        if (length > 0) {
            static_cast<void>(store->SetString(SettingsStore::kUserData, kLastGpsPositionKey, text));
            static_cast<void>(store->Save());
        }
    }
    ITargetPtr destination;
    // Saved separately from the position, so the destination is stored without a fix too.
    // CStopNavigationCmd empties the same key when navigation is ended.
    if (plan && plan->GetCurrentTarget(&destination) && destination) {
        static_cast<void>(store->SetString(SettingsStore::kUserData, kCalculationThreadsLastDestinationKey, TargetText(destination)));
        static_cast<void>(store->Save());
    }
}

}  // namespace

// Calculates from the current position to the plan's targets. The controller is held by plain
// reference, so it must outlive the thread.
uint32_t RouteCalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    RecursiveLockGuard calculation(CalculationLock());
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    if (manager) manager->OnRouteCalculationStarted();
    const IRouteManagerPtr plan = controller.GetRouteManager();
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    const quor::IntfPtr<IGPSManager> gps = core ? core->GetGPSManager() : quor::IntfPtr<IGPSManager>();
    // Asks only for a position object, not for a fix; the calculation's status tells about a
    // missing position later.
    const bool hasPosition = gps && gps->GetPositionObject();
    PositionInfo position;
    if (hasPosition) gps->GetCurrentPosition(position);
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    // Without a position (or a drawer to show it) nothing is calculated.
    if (!hasPosition || drawer == nullptr) {
        if (manager) manager->OnRouteCalculationFinished();
        return 0;
    }
    if (const quor::IntfPtr<IMapControl> map = core->GetMapControl()) {
        FitMapTo(*map.Get(), *manager, plan, GeoPoint{position.longitude, position.latitude});
    }
    drawer->BeginCalculation();
    core->SetCalculationDisplay(true);
    // Stored before the calculation, so position and destination are kept even if no route is
    // found.
    StoreLastPositionAndDestination(position, plan);
    const quor::IntfPtr<IRouting> routing = core->GetRouting();
    // An active route is left alone and only brought into view again.
    if (routing && routing->IsRouteActive()) {
        drawer->ZoomToPosition();
    } else if (routing) {
        // The map gets the plan before the engine starts on it.
        controller.Core().SetMapRoutePlan(plan);
        ITargetPtr failing;
        const int status = routing->CalculateRoute(plan, failing, drawer, false, true, false, false);
        // A result of 0 leaves the map section as it is; any other value zooms to the position.
        if (controller.EvaluateRouteResult(status, nullptr) != 0) drawer->ZoomToPosition();
    }
    drawer->Reset();
    drawer->EndCalculation();
    core->SetCalculationDisplay(false);
    manager->OnRouteCalculationFinished();
    QueueAdjustMapView(kMapViewFollow);
    return 0;
}

namespace {

constexpr int kHomePlaceholder = 1;
constexpr int kPositionTarget = 2;
constexpr int kStatusNoPosition = 2;

// Home placeholders take the home target's address; false when there is no home target.
bool FillHomePlaceholders(CNavAppController& controller, const IRouteManagerPtr& plan) {
    // Placeholders are looked for one by one, and the home target is asked for only when one is
    // found. A plan without placeholders therefore succeeds even if no home is set.
    for (int i = 0; i < plan->GetCount(); ++i) {
        const ITargetPtr target = plan->GetAt(static_cast<unsigned>(i));
        if (!target || target->GetKind() != kHomePlaceholder) continue;
        ITargetPtr home;
        if (!controller.GetHomeTarget(home) || !home) return false;
        target->SetSearchResult(home->GetSearchResult(true));
    }
    return true;
}

// Tries the route from the live position first when the plan is just position and destination and
// the GPS has a fix. If that attempt reports no position, the plan is calculated as a whole. A
// plan of three targets, or one starting at an address, goes straight to the plan calculation.
int CalculatePlan(IRouting& routing, IGPSManager* gps, const IRouteManagerPtr& plan, IRouteCalculationDrawer& drawer) {
    ITargetPtr failing;
    const ITargetPtr first = plan->GetAt(0);
    if (plan->GetCount() == 2 && first && first->GetKind() == kPositionTarget && gps != nullptr && gps->HasFix()) {
        const int status = routing.CalculateRoute(plan, failing, &drawer, false, true, false, false);
        if (status != kStatusNoPosition) return status;
    }
    return routing.CalculateRoutePlan(plan, failing, &drawer, false, false);
}

}  // namespace

// Calculates the whole route plan, which need not start at the current position. Unlike
// RouteCalculationThread it does not require a GPS position.
uint32_t RoutePlanCalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    RecursiveLockGuard calculation(CalculationLock());
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>();
    const IRouteManagerPtr plan = controller.GetRouteManager();
    const auto end = [&manager] {
        if (manager) manager->OnRouteCalculationFinished();
        return 0u;
    };
    if (!routing || !plan) return end();
    // With a route already active nothing is calculated. If the map screen is the current dialog,
    // a map mode change is queued instead.
    if (routing->IsRouteActive()) {
        if (dialogstack::CurrentType() == CNavAppController::kMapStateType && upper::navMapModeChangeCommand.IsFilled()) {
            QueueCommand(upper::navMapModeChangeCommand.Create(0, 0));
        }
        return end();
    }
    // Done before the plan reaches the map or the engine, so neither sees a placeholder without an
    // address. Without a home target the run ends here.
    if (!FillHomePlaceholders(controller, plan)) return end();
    controller.Core().SetMapRoutePlan(plan);
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    // One target alone gives no route, so the display steps are left out as well.
    if (plan->GetCount() > 1 && drawer != nullptr) {
        core->SetCalculationDisplay(true);
        drawer->BeginCalculation();
        if (!drawer->IsCancelRequested()) drawer->ShowPlanArea();
        // Asked again because a cancel may arrive while the plan area is being shown. A cancel
        // skips only the calculation; the steps that restore the display still run.
        if (!drawer->IsCancelRequested()) {
            // The core is known to exist here, because routing was obtained from it.
            const quor::IntfPtr<IGPSManager> gps = core->GetGPSManager();
            const int status = CalculatePlan(*routing.Get(), gps.Get(), plan, *drawer);
            // The drawer's success step has no effect.
            static_cast<void>(controller.EvaluateRouteResult(status, nullptr));
        }
        core->SetCalculationDisplay(false);
        core->RedrawMap();
        drawer->Reset();
        drawer->EndCalculation();
        manager->OnMapViewChanged();
    }
    if (manager) manager->OnRouteCalculationFinished();
    // Still under the calculation lock: the simulation's worker waits for it.
    if (controller.IsSimulationRunning()) controller.StartRouteSimulation();
    return 0;
}

namespace {

constexpr int32_t kSimulationFailedText = 553;

// The flag is cleared even when the core has no simulation running, so that the controller's state
// cannot stay behind the core's.
void StopRunningSimulation(CNavAppController& controller) {
    if (controller.Core().IsSimulationRunning()) controller.Core().StopSimulation();
    controller.SetSimulationRunning(false);
}

}  // namespace

// Replaces whatever route or simulation is active by a simulation along the plan, and tells the
// user if it cannot be started.
uint32_t RouteSimulationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    RecursiveLockGuard calculation(CalculationLock());
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    const quor::IntfPtr<IRouting> routing = core ? core->GetRouting() : quor::IntfPtr<IRouting>();
    if (!routing || drawer == nullptr) {
        if (manager) manager->OnRouteCalculationFinished();
        return 0;
    }
    drawer->BeginCalculation();
    drawer->ShowPlanArea();
    core->SetCalculationDisplay(true);
    // Route and old simulation end before the new start, and the controller's flag is false from
    // here until the engine reports success.
    if (routing->IsRouteActive()) routing->CancelRoute(true);
    StopRunningSimulation(controller);
    const IRouteManagerPtr plan = controller.GetRouteManager();
    controller.Core().SetMapRoutePlan(plan);
    int32_t limit = CNavAppController::kDefaultSimulationMaxDist;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kApplicationSettings, CNavAppController::kSimulationMaxDistKey, limit));
    }
    // The limit goes to the engine too, as the plan calculation can start this worker without
    // passing through CStartRouteSimulationCmd and its length check.
    if (routing->StartSimulation(plan, limit, drawer, true, false, false)) {
        drawer->ZoomToPosition();
        QueueAdjustMapView(kMapViewFollow);
        controller.SetSimulationRunning(true);
    } else {
        controller.QueueRouteResultMessageText(kSimulationFailedText);
        // Clears up after a failed start, in case the core's simulation is running already.
        StopRunningSimulation(controller);
    }
    drawer->Reset();
    drawer->EndCalculation();
    core->SetCalculationDisplay(false);
    manager->OnRouteCalculationFinished();
    return 0;
}

uint32_t DetourCalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    // Read before the calculation lock is taken, so a change made while this worker waits for its
    // turn does not affect it.
    const int32_t length = controller.GetDetourParameter();
    return RunAroundCurrentRoute(controller, [length](ICalculationServices& core, IRouteCalculationDrawer& drawer) {
        // Without a routing component no detour is made, but the display is still opened and
        // closed in the usual order.
        if (quor::IntfPtr<IRouting> routing = core.GetRouting()) {
            static_cast<void>(routing->BlockRouteAhead(length, &drawer, true, true));
        }
    });
}

// Shares the frame of the detour; only the engine call differs, and it goes to the traffic manager
// instead of routing.
uint32_t TMCRecalculationThread(void* argument) {
    auto& controller = *static_cast<CNavAppController*>(argument);
    return RunAroundCurrentRoute(controller, [](ICalculationServices& core, IRouteCalculationDrawer& drawer) {
        // Without a traffic manager the current route stays as it is.
        if (quor::IntfPtr<ITMCManager> tmc = core.GetTMCManager()) tmc->RecalculateAroundTraffic(&drawer);
    });
}
