/*
 * Gives the route commands one access point to routing, storages, POI categories, targets and the
 * map. The program's engine keeps no state: each call looks up the calculation core, the
 * controller, the map manager or the search component anew and gives an empty result when it is
 * absent. CurrentRouteEngine() hands out this engine unless an override is set, and a lock guards
 * that choice.
 */
#include "app/formatters/route/RouteEngine.h"

#include <mutex>

#include "app/formatters/search/SearchComponent.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/ICalculationServices.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/nearby/MapElementResult.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "search/categorysearch/PoiCategoryNameSearch.h"
#include "search/facade/AddressSearch.h"

namespace {

std::mutex g_routeEngineLock;
// Not owned. An empty optional and a null pointer both mean that no override is in force.
std::optional<RouteEngine*> g_routeEngineOverride;

class ProgramRouteEngine final : public RouteEngine {
public:
    // The same components the route calculation workers use.
    quor::IntfPtr<IRouting> Routing() override {
        const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
        return core ? core->GetRouting() : nullptr;
    }

    IRouteStoragePtr RouteStorage() override {
        IRouteStoragePtr routes;
        if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->GetRouteStorage(routes);
        }
        return routes;
    }

    // A kind other than the two named ones gives an empty storage pointer, as a missing controller
    // does.
    ITargetStoragePtr TargetStorage(int kind) override {
        ITargetStoragePtr storage;
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        if (!controller) return storage;
        if (kind == kRecentTargets) controller->GetRecentTargetsStorage(storage);
        if (kind == kFavorites) controller->GetFavoritesStorage(storage);
        return storage;
    }

    std::vector<GeoResultPtr> PoiCategories() override {
        std::vector<GeoResultPtr> categories;
        const SearchComponentRef facade = CurrentSearchComponent();
        if (!facade) return categories;
        // No scope and no area: every category of the database, in its order.
        MapSelection scope;
        scope.needsArea = false;
        scope.countryCategories = false;
        CountedPtr<SearchResultIterator> results =
            facade->CreateResultIterator(PoiCategoryNameSearch::Create(nullptr, L"", 0, scope));
        // A null iterator ends the loop at once, so a search that cannot be started gives an empty
        // list.
        for (; results && results->IsValid(); results->Next()) categories.push_back(results->Current());
        return categories;
    }

    ITargetPtr CreateTarget() override {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        return controller ? controller->Core().CreateTarget() : nullptr;
    }

    // Makes a target from the element at the map's centre. Each stage depends on the one before:
    // without a manager, a controller, a centre element or a result, no target is created and null
    // is returned.
    ITargetPtr MapTarget() override {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        IMapElementPtr element;
        if (!manager || !controller || !manager->GetCenterElement(element)) return nullptr;
        GeoResultPtr result = MakeMapElementResult(element);
        ITargetPtr target = result ? CreateTarget() : nullptr;
        if (target) target->SetSearchResult(result);
        return target;
    }

    void RedrawMap() override {
        const std::shared_ptr<ICalculationServices> core = GetRouteCalculationCore();
        // The map control is reached only through the calculation core, so without a core nothing
        // is redrawn.
        if (quor::IntfPtr<IMapControl> map = core ? core->GetMapControl() : nullptr) map->Redraw(false);
    }
};

}  // namespace

// The lock covers only the choice of engine, not its use. The returned reference is used after the
// lock is released, so an override must stay alive until its last caller is done.
RouteEngine& CurrentRouteEngine() {
    static ProgramRouteEngine program;
    std::lock_guard guard(g_routeEngineLock);
    if (g_routeEngineOverride && *g_routeEngineOverride != nullptr) return **g_routeEngineOverride;
    return program;
}

// Replaces the earlier override, if there was one; passing std::nullopt brings back the program's
// engine. References handed out before the call still refer to the engine chosen then.
void OverrideRouteEngineForTesting(std::optional<RouteEngine*> engine) {
    std::lock_guard guard(g_routeEngineLock);
    g_routeEngineOverride = engine;
}
