#pragma once
// What the route, storage and guidance commands reach besides the controller's plan and
// targets: new targets, the routing component, the stored routes, the two target lists, the POI
// category list of the address database, the element under the map centre and the map
// view's redraw. The program's answers come from the controller and the navigation core
// (never made here); tests put their own engine in place.
#include <optional>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IRouting;

class RouteEngine {
public:
    // Target list kinds, as the search manager keeps them.
    static constexpr int kRecentTargets = 0;
    static constexpr int kFavorites = 1;

    virtual ~RouteEngine() = default;
    // Empty while the service is not there.
    virtual quor::IntfPtr<IRouting> Routing() = 0;
    virtual IRouteStoragePtr RouteStorage() = 0;
    // The list of the kind; empty for another kind.
    virtual ITargetStoragePtr TargetStorage(int kind) = 0;
    // The POI categories of the address database in its order; empty without one.
    virtual std::vector<GeoResultPtr> PoiCategories() = 0;
    // A fresh target of the navigation core; empty when it cannot make one.
    virtual ITargetPtr CreateTarget() = 0;
    // A target for the element under the map centre; empty when there is none.
    virtual ITargetPtr MapTarget() = 0;
    virtual void RedrawMap() = 0;
};

RouteEngine& CurrentRouteEngine();
// Tests: this engine (not owned) in place of the program's; nullopt gives it back.
void OverrideRouteEngineForTesting(std::optional<RouteEngine*> engine);
