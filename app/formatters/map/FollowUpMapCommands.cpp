/*
 * Carries out three one-shot follow-ups of the map state: reacting to traffic-message decisions,
 * planning the way home and showing a traffic message. Each Do passes its work as a lambda to
 * RunCaught and then takes the command off the handler. An early return therefore leaves just the
 * lambda, and the removal still follows. The commands hold no data of their own; they fetch the
 * controller, the plan or the map control manager when they run.
 */
#include "app/formatters/map/FollowUpMapCommands.h"

#include <new>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CTMCRecalculationCmd.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/ITMCMessage.h"
#include "engine/tmc/TmcManagerTypes.h"

void CApplyTmcChangesCmd::Do() {
    RunCaught("CApplyTmcChangesCmd", [] {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        // A missing controller counts as no change, so the map view command with mode 0 is still
        // queued.
        const bool changed = controller && controller->ApplyTMCMessageDecisions();
        if (changed) {
            QueueRouteCommand(new (std::nothrow) CAdjustMapViewCmd(2));
            QueueRouteCommand(new (std::nothrow) CTMCRecalculationCmd());
        } else {
            QueueRouteCommand(new (std::nothrow) CAdjustMapViewCmd(0));
        }
    });
    RemoveFromCommandHandler(this);
}

void CRouteToHomeCmd::Do() {
    RunCaught("CRouteToHomeCmd", [] {
        const PlanContext context = CurrentPlan();
        if (!context) return;
        ITargetPtr home = HomeTarget(*context.controller);
        if (!home) return;
        ITargetPtr start = NewTarget();
        ITargetPtr destination = NewTarget();
        if (!start || !destination) return;
        const GeoPoint last = LastGpsPosition(*context.controller);
        // A 0 in either coordinate makes the position count as unknown: (0, 51.5) hands null to
        // SetKind, (8.4, 49.0) hands over the point.
        const bool known = last.x != 0.0f && last.y != 0.0f;
        static_cast<void>(start->SetKind(target_kind::kCurrentPosition, known ? &last : nullptr));
        static_cast<void>(destination->SetKind(kDestinationKind, nullptr));
        destination->SetSearchResult(home->GetSearchResult(false));
        // The old plan is cleared after the last early return, so a missing home target or a
        // failed target creation leaves it as it was.
        context.plan->Clear();
        static_cast<void>(context.plan->Insert(start, -1));
        static_cast<void>(context.plan->Insert(destination, -1));
        context.controller->StartRoutePlanCalculation();
    });
    RemoveFromCommandHandler(this);
}

void CShowTmcMessageOnMapCmd::Do() {
    RunCaught("CShowTmcMessageOnMapCmd", [] {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        if (!manager) return;
        const int32_t key = manager->TakeTmcMessageToShow();
        if (key == 0) return;
        quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
        TmcMessageRef message;
        if (!tmc || !tmc->GetMessage(key, message) || !message) return;
        MapViewControl* map = CurrentMapScreenEngine().Map();
        if (map == nullptr) return;
        const ScreenRect rect = manager->GetMapRect();
        // A map rectangle without width or height, such as left 0 and right 0, is no usable frame;
        // ShowArea then gets null instead of it.
        const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
        float corners[4] = {};
        message->GetLocationRect(corners);
        map->ShowArea(GeoRect{corners[0], corners[1], corners[2], corners[3]}, empty ? nullptr : &rect);
        map->Redraw(false);
    });
    RemoveFromCommandHandler(this);
}
