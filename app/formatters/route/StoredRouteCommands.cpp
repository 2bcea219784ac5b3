#include "app/formatters/route/StoredRouteCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"

StoredRouteLoad LoadStoredRoutePlan(int32_t number) {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteStoragePtr routes = CurrentRouteEngine().RouteStorage();
    IRouteManagerPtr plan;
    if (controller && routes && number > 0) plan = routes->LoadRoute(static_cast<unsigned>(number - 1), nullptr);
    if (!plan) {
        QueueOneButtonBox(CLoadStoredRouteCmd::kNotFoundText, route_message::kOkButton);
        return StoredRouteLoad::kNotFound;
    }
    // The file's plan is a fresh object of its own: it is the new plan as it is.
    controller->SetRouteManager(plan);
    const GeoPoint last = LastGpsPosition(*controller);
    StoredRouteLoad outcome = StoredRouteLoad::kLoaded;
    for (int index = 0; index < plan->GetCount(); ++index) {
        ITargetPtr target = plan->GetAt(static_cast<unsigned>(index));
        if (!target) continue;
        if (target->GetKind() == target_kind::kHome) {
            ITargetPtr home = HomeTarget(*controller);
            if (!home) {
                QueueOneButtonBox(CLoadStoredRouteCmd::kNoHomeText, route_message::kOkButton);
                plan->Clear();
                outcome = StoredRouteLoad::kHomeMissing;
                break;
            }
            target->SetSearchResult(home->GetSearchResult(true));
        } else if (target->GetKind() == target_kind::kCurrentPosition) {
            target->SetKind(target_kind::kCurrentPosition, &last);
        }
    }
    NotifyPlanChanged(*controller);
    return outcome;
}

void CLoadStoredRouteCmd::Do() {
    // Held by its list entry: never leaves the handler on its own.
    RunCaught("CLoadStoredRouteCmd", [this] {
        ClearSelectedResultId();
        if (entryId_ == 0) return;
        const StoredRouteLoad outcome = LoadStoredRoutePlan(entryId_);
        if (outcome == StoredRouteLoad::kNotFound) {
            RemoveFromCommandHandler(followUp_);
            followUp_ = nullptr;
        } else if (outcome == StoredRouteLoad::kLoaded && followUp_ != nullptr) {
            RunOnce(followUp_);
            followUp_ = nullptr;
        }
    });
}

void CLoadSelectedRouteCmd::Do() {
    RunCaught("CLoadSelectedRouteCmd", [] {
        const int32_t id = SelectedStoredEntry(true).id;
        if (id != 0) static_cast<void>(LoadStoredRoutePlan(id));
    });
    RemoveFromCommandHandler(this);
}
