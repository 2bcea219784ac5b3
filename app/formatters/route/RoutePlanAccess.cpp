/*
 * Gives the route commands access to the controller, its plan, the targets, the GPS fix and the
 * stored-list selection. CurrentPlan fetches controller and plan afresh on each call, and helpers
 * that take a controller reference rely on the caller having tested that context first. New
 * targets come from the replaceable route engine, while the selection comes from the search
 * manager.
 */
#include "app/formatters/route/RoutePlanAccess.h"

#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "app/search/SearchManager.h"

// A missing plan counts as 0, just like an empty one; a caller that must tell them apart tests the
// plan or the context itself.
int PlanContext::Count() const { return plan ? plan->GetCount() : 0; }

PlanContext CurrentPlan() {
    PlanContext context;
    context.controller = CNavAppController::GetInstance();
    if (context.controller) context.plan = context.controller->GetRouteManager();
    return context;
}

GeoPoint LastGpsPosition(CNavAppController& controller) {
    GeoPoint position;
    static_cast<void>(controller.GetLastGpsPosition(position.x, position.y));
    return position;
}

ITargetPtr NewTarget() { return CurrentRouteEngine().CreateTarget(); }

ITargetPtr HomeTarget(CNavAppController& controller) {
    ITargetPtr home;
    if (!controller.GetHomeTarget(home)) return nullptr;
    return home;
}

ITargetPtr LastTarget(CNavAppController& controller) {
    ITargetPtr last;
    if (!controller.GetLastTarget(last)) return nullptr;
    return last;
}

bool HasGpsFix() {
    const quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
    return position && position->GetFixKind() == IGPSPosition::kFix;
}

void NotifyPlanChanged(CNavAppController& controller) { controller.NotifyRouteManagerChanged(); }

// With id 3 selected and clear set, the caller gets 3 and the next call gets 0, so a later command
// cannot act on the same entry again.
StoredSelection SelectedStoredEntry(bool clear) {
    StoredSelection selection;
    SearchManagerPtr search = SearchManager::GetInstance();
    if (!search) return selection;
    selection.id = search->GetSelectedResultId();
    selection.kind = search->GetTargetListKind();
    if (clear) search->SetSelectedResultId(0);
    return selection;
}

void ClearSelectedResultId() {
    if (SearchManagerPtr search = SearchManager::GetInstance()) search->SetSelectedResultId(0);
}
