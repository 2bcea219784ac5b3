// Route simulation: the plan's stored routes are written as a GPS replay file, the GPS
// manager replays it, and the route is calculated from the replayed position.
#include <vector>

#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/simulation/RouteNmeaWriter.h"
#include "engine/routing/targets/ITarget.h"
#include "platform/time/Clock.h"

// The checks and the collecting of routes come first, so a refusal there returns before the worker
// is stopped or the replay and the plan's progress are touched. True means that one of the
// CalculateRoute tries made a route available.
bool RoutingImpl::StartSimulation(const quor::IntfPtr<IRouteManager>& plan, int maximumLength,
                                  IRouteCalculationDrawer* drawer, bool stopWithRoute, bool calculationFlag,
                                  bool startAfterPositionTarget) {
    // A running guidance is never replaced by a simulation.
    if (!IsCoreOpen() || IsRouteActive()) return false;
    RoutingCoreLink* link = Link();
    IGPSManager* gps = link != nullptr ? link->GetGPSManager() : nullptr;
    if (!plan || gps == nullptr) return false;
    const int total = plan->GetTotalLength();
    // A total of -1 is refused as well; a total equal to maximumLength still passes.
    if (total == -1 || total > maximumLength) return false;

    std::vector<RouteResult> routes;
    int firstEligible = 0;
    int firstLeg = 0;
    bool firstLegSet = false;
    const int count = plan->GetCount();
    for (int i = 0; i < count; ++i) {
        const ITargetPtr target = plan->GetAt(static_cast<unsigned>(i));
        if (!target) continue;
        RouteResult route;
        target->GetRouteResult(&route);
        if (startAfterPositionTarget && target->GetKind() == ITarget::kCurrentPosition) {
            // The target right after the position target is left out too: with the position at
            // index 2, firstEligible becomes 4, so index 3 is skipped and index 4 is the first
            // after it whose route can count.
            firstEligible = i + 2;
        } else if (route.status == RouteResult::kRouteAvailable && i >= firstEligible) {
            routes.push_back(route);
            // A route at index 0 gives firstLeg -1, which the next collected route replaces; a
            // first route at index 4 gives 3.
            if (!firstLegSet || firstLeg < 0) {
                firstLeg = i - 1;
                firstLegSet = true;
            }
        }
    }
    if (routes.empty()) return false;

    // Waits for a running task to finish; tasks still queued stay and run once a later Post starts
    // the thread again.
    taskThread_.Stop();
    IAppFunctionality* app = link->GetAppFunctionality();
    const std::wstring path = (app != nullptr ? app->GetProgramDirectory() : std::wstring()) + kSimulationFile;
    RouteNmeaWriter writer(path, std::move(routes));
    // Writing comes before the plan is reset or a running replay is ended, so a failed write
    // leaves both alone.
    if (writer.Write() != RouteNmeaWriter::kWritten) return false;

    stopSimulationWithRoute_ = stopWithRoute;
    plan->ResetReached();
    if (gps->IsReplayActive()) (void)gps->EndReplay();
    // Whether the replay reported ready in time is not examined: the tries below wait for
    // a usable position anyway.
    (void)gps->ReplayAndWait(path, kReplayTimeoutMs);
    simulationRunning_ = true;
    // Skips the targets before the first simulated leg.
    for (int index = plan->GetCurrentIndex(); index > 0 && index <= firstLeg;) {
        plan->MarkCurrentReached();
        const int next = plan->GetCurrentIndex();
        // Without this exit the loop would never end when marking does not move the index.
        if (next == index) break;
        index = next;
    }

    int status = 0;
    for (int attempt = 0; attempt < kSimulationTries; ++attempt) {
        ITargetPtr ignored;
        status = CalculateRoute(plan, ignored, drawer, false, true, false, calculationFlag);
        if (status == RouteResult::kRouteAvailable) break;
        platform::Sleep(kSimulationRetryPauseMs);
    }
    if (status != RouteResult::kRouteAvailable) CancelRoute(false);
    return status == RouteResult::kRouteAvailable;
}

void RoutingImpl::StopSimulation() {
    RoutingCoreLink* link = IsCoreOpen() ? Link() : nullptr;
    IGPSManager* gps = link != nullptr ? link->GetGPSManager() : nullptr;
    // Without a GPS manager both flags keep their values.
    if (gps == nullptr) return;
    (void)gps->EndReplay();
    simulationRunning_ = false;
    stopSimulationWithRoute_ = true;
}
