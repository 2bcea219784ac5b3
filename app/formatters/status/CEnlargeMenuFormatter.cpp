/*
 * Collects the menu's state from the map view, the routing flags and, during guidance, the
 * controller's plan and route. The routing flags are read once, so the block flag and the guidance
 * test come from the same snapshot.
 */
#include "app/formatters/status/CEnlargeMenuFormatter.h"

#include <memory>

#include "app/formatters/status/CoreComponents.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/result/RouteResult.h"

namespace {

// The plan's current target is its last one; so it counts without a controller or a plan.
bool IsAtLastTarget(CNavAppController* controller) {
    const IRouteManagerPtr plan = controller != nullptr ? controller->GetRouteManager() : nullptr;
    if (!plan) return true;
    // The index counts from 0: in a plan of 3 targets, index 2 gives 3 >= 3 and is the last, index
    // 1 is not. An empty plan counts as the last target too.
    return plan->GetCurrentIndex() + 1 >= plan->GetCount();
}

}  // namespace

bool CEnlargeMenuFormatter::GetData(FormatterRecord& record) {
    auto* state = dynamic_cast<EnlargeMenuState*>(&record);
    if (state == nullptr) return false;
    state->planView = IsMap3DView() ? 0 : 1;
    state->nightMode = IsMapNightMode() ? 1 : 0;
    const RoutingFlags routing = CurrentRoutingFlags();
    state->notBlocked = routing.routeBlocked ? 0 : 1;
    if (!routing.guidanceActive) {
        // Overwrites all four, so flags from an earlier fill with guidance do not linger.
        state->guidance.fill(1);
        return true;
    }
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    state->guidance[0] = 0;
    state->guidance[1] = 0;
    state->guidance[2] = IsAtLastTarget(controller.Get()) ? 1 : 0;
    std::shared_ptr<RouteResult> route;
    // Inverted: 0 means a route exists. Only the call's success matters; the route itself is
    // dropped.
    state->guidance[3] = controller && controller->GetCurrentRoute(route) ? 0 : 1;
    return true;
}
