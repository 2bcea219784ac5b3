/*
 * Holds three commands that act on the route plan or the map manager and then take themselves off
 * the command handler. The work runs inside RunCaught(), and an early return there leaves only the
 * lambda, so the removal after it is still reached.
 */
#include "app/formatters/route/CalculationCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"

void CReplaceRouteTargetCmd::Do() {
    RunCaught("CReplaceRouteTargetCmd", [this] {
        const PlanContext context = CurrentPlan();
        ITargetPtr last = context ? LastTarget(*context.controller) : nullptr;
        if (!last || index_ < 0 || context.Count() < index_) return;
        // With three targets, index 1 removes the second and inserts the clone in its place, index
        // 3 skips the removal and appends, and index 4 was turned away above. The clone keeps the
        // plan's entry apart from the target it was copied from.
        if (index_ < context.Count()) static_cast<void>(context.plan->RemoveAt(static_cast<unsigned>(index_), true));
        static_cast<void>(context.plan->Insert(last->Clone(), index_));
        NotifyPlanChanged(*context.controller);
    });
    RemoveFromCommandHandler(this);
}

void CCancelCalculationCmd::Do() {
    RunCaught("CCancelCalculationCmd", [this] {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
        if (drawer != nullptr) drawer->Cancel();
        if (followUp_ == nullptr) return;
        // Read after the cancel call, so it reflects the state that Cancel() leaves. Without a map
        // manager the state counts as idle. The flag is a bit test: without bit 2 the follow-up is
        // queued whatever the state.
        const bool idle = !manager || (!manager->IsRouteCalculationRunning() && !manager->HasRouteEnded());
        if ((flags_ & kOnlyWhenIdle) == 0 || idle) QueueRouteCommand(followUp_);
    });
    RemoveFromCommandHandler(this);
}

void CResumeMapDrawingCmd::Do() {
    RunCaught("CResumeMapDrawingCmd", [] {
        if (CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
            static_cast<void>(manager->ResumeMapDrawing());
        }
        CurrentRouteEngine().RedrawMap();
    });
    RemoveFromCommandHandler(this);
}
