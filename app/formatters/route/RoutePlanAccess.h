#pragma once
// The controller, its route plan and targets as the route commands use them. Each helper
// answers empty (or 0, 0) when the controller or the thing is not there.
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/CountedPtr.h"

namespace target_kind {
constexpr int kDestination = 0;
constexpr int kHome = 1;
constexpr int kCurrentPosition = 2;
}  // namespace target_kind

struct PlanContext {
    CountedPtr<CNavAppController> controller;
    IRouteManagerPtr plan;

    explicit operator bool() const { return controller && plan; }
    int Count() const;
};

PlanContext CurrentPlan();
// Longitude in x, latitude in y; 0, 0 when none was ever known.
GeoPoint LastGpsPosition(CNavAppController& controller);
// A fresh target of the navigation core.
ITargetPtr NewTarget();
ITargetPtr HomeTarget(CNavAppController& controller);
ITargetPtr LastTarget(CNavAppController& controller);
// The GPS manager's current position has a valid fix.
bool HasGpsFix();
// Hands the plan on to the map and the route-plan displays.
void NotifyPlanChanged(CNavAppController& controller);

// The search manager's selection of a stored list: the 1-based id (0 none) and the target
// list kind. clear sets the id to 0 after reading it.
struct StoredSelection {
    int32_t id = 0;
    int32_t kind = 0;
};
StoredSelection SelectedStoredEntry(bool clear);
void ClearSelectedResultId();
