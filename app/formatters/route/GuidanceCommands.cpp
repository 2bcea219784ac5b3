/*
 * Carries out the guidance commands on two objects: the plan with its controller, and the routing
 * component of the current route engine. Plan and detour calculations are started through the
 * controller, while cancelling a route and requesting advice go straight to the routing component.
 * Each command fetches these objects when it runs and removes itself at the end.
 */
#include "app/formatters/route/GuidanceCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"

void CCalculateRoutePlanCmd::Do() {
    RunCaught("CCalculateRoutePlanCmd", [this] {
        const PlanContext context = CurrentPlan();
        // A plan needs at least two points to calculate. The code below uses the plan and
        // controller without a further test, so this check also has to turn away a context without
        // them.
        if (context.Count() < 2) {
            QueueOneButtonBox(kTooFewPointsText, route_message::kOkButton);
            return;
        }
        if (restart_) {
            context.plan->ResetRoutes();
            context.plan->ResetReached();
        }
        context.controller->StartRoutePlanCalculation();
    });
    RemoveFromCommandHandler(this);
}

void CSkipNextRoutePointCmd::Do() {
    RunCaught("CSkipNextRoutePointCmd", [] {
        const PlanContext context = CurrentPlan();
        if (!context) return;
        const int current = context.plan->GetCurrentIndex();
        // The last target is never skipped. With four targets, current indexes 0 to 2 pass and 3
        // is refused.
        if (current < 0 || current >= context.Count() - 1) return;
        static_cast<void>(context.plan->RemoveAt(static_cast<unsigned>(current), false));
        // After the removal the following target has moved up to index current, so the reached
        // count is set to that same number: skipping index 1 leaves one target reached. If the
        // plan refuses the count, the running route is not cancelled and no calculation is queued.
        if (!context.plan->SetReachedCount(static_cast<unsigned>(current))) return;
        if (quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing()) routing->CancelRoute(false);
        QueueRouteCommand(new CStartRouteCalculationCmd(false));
    });
    RemoveFromCommandHandler(this);
}

void CRepeatAdviceCmd::Do() {
    RunCaught("CRepeatAdviceCmd", [] {
        if (quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing()) routing->RequestAdvices(false);
    });
    RemoveFromCommandHandler(this);
}

void CBlockRouteCmd::Do() {
    RunCaught("CBlockRouteCmd", [this] {
        if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->StartDetourCalculation(distance_);
        }
    });
    RemoveFromCommandHandler(this);
}

void CUnblockRouteCmd::Do() {
    RunCaught("CUnblockRouteCmd", [] {
        quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        if (routing && routing->IsRouteActive()) {
            // The same call as in CBlockRouteCmd, with distance 0, so that the active route is
            // calculated again.
            if (controller) controller->StartDetourCalculation(0);
        } else if (routing) {
            // Without a route only the blocking is lifted.
            static_cast<void>(routing->BlockRouteAhead(0, nullptr, true, true));
        }
    });
    RemoveFromCommandHandler(this);
}
