/*
 * Gathers the last target, the route plan and a new start target first, and touches the plan only
 * when all of them exist, so a failed attempt leaves the old plan as it was. The new plan is
 * handed to the controller's plan calculation.
 */
#include "app/shell/routing/CNavigateToLastTargetCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoPoint.h"

void CNavigateToLastTargetCmd::Do() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr last;
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    ITargetPtr start = controller ? controller->Core().CreateTarget() : ITargetPtr();
    if (controller && controller->GetLastTarget(last) && last && plan && start) {
        float longitude = 0.0f;
        float latitude = 0.0f;
        // The result can be ignored, since both coordinates start at 0 and 0 is read below as no
        // position.
        static_cast<void>(controller->GetLastGpsPosition(longitude, latitude));
        const GeoPoint position{longitude, latitude};
        // Without both coordinates the start is the position to come.
        static_cast<void>(
            start->SetKind(kPositionTarget, longitude != 0.0f && latitude != 0.0f ? &position : nullptr));
        plan->Clear();
        // The start goes in first: CalculatePlan tries the route from the live position only when
        // target 0 is a position target.
        static_cast<void>(plan->Insert(start, IRouteManager::kAppend));
        static_cast<void>(plan->Insert(last->Clone(), IRouteManager::kAppend));
        controller->StartRoutePlanCalculation();
    }
    // Also without a last target: nothing else would take the command away.
    RemoveFromCommandHandler(this);
}
