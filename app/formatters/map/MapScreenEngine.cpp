/*
 * Gives the map screen's commands and formatters their access to the navigation core, or to a test
 * engine put in its place. CurrentMapScreenEngine picks the engine, and its Map gives the map view
 * while the core has a map control. The view and the engine keep no core pointer between calls:
 * each operation looks the core up again and does nothing, or returns an empty answer, when a part
 * is missing. Map settings and drawing requests go on to the map control, while route progress is
 * put together from the controller's current route and advice.
 */
#include "app/formatters/map/MapScreenEngine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/routing/ICalculationServices.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/targets/ITarget.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "search/facade/AddressSearch.h"

namespace {

// Guards the override pointer below, not the work done with the engine that is handed out.
std::mutex g_mapScreenEngineLock;
// Both nullopt and a contained null pointer select the program's engine.
std::optional<MapScreenEngine*> g_mapScreenEngineOverride;

std::shared_ptr<ICalculationServices> MapScreenCore() { return GetRouteCalculationCore(); }

// HasInstance is asked first because a mere query from the map screen must not bring the core into
// being.
RariDidCoreImpl::Ptr ExistingMapScreenCore() {
    return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : nullptr;
}

// Every operation fetches the core's map control afresh: the core may close in between.
class ProgramMapView final : public MapViewControl {
public:
    void Redraw(bool immediate) override {
        if (quor::IntfPtr<IMapControl> map = Control()) map->Redraw(immediate);
    }
    // Operations that IMapControl does not serve here go through Impl, so they also do nothing
    // when the control is some class other than MapControlImpl.
    void CenterOn(const GeoPoint& point) override {
        if (MapControlImpl* map = Impl()) map->SetCenter(point);
    }
    ScreenRect GetScreenRect() override {
        MapControlImpl* map = Impl();
        return map != nullptr ? map->GetScreenRect() : ScreenRect{};
    }
    void ShowScreenRect(const ScreenRect& rect) override {
        if (quor::IntfPtr<IMapControl> map = Control()) map->ZoomToScreenRect(rect);
    }
    void ShowStreetNames(bool on) override {
        if (MapControlImpl* map = Impl()) map->SetStreetNamesVisible(on);
    }
    void ShowTargetOnMap(const ITargetPtr& target, int selector) override {
        quor::IntfPtr<IMapControl> map = Control();
        if (!map) return;
        // An empty target means remove the mark: the null result clears it, and the route display
        // is rebuilt afterwards. With a target the route display is left alone.
        if (!target) {
            map->ShowSearchResult(nullptr, selector);
            map->RebuildRouteDisplay(true);
            return;
        }
        map->ShowSearchResult(target->GetSearchResult(false), selector);
    }
    void SetOrientationMode(int mode) override {
        if (quor::IntfPtr<IMapControl> map = Control()) map->SetOrientationMode(mode);
    }
    void SetTrackingMode(int mode) override {
        if (quor::IntfPtr<IMapControl> map = Control()) map->SetFollowMode(mode);
    }
    void SetContinuousDrawing(bool on) override {
        if (MapControlImpl* map = Impl()) map->SetAnimatedDrawing(on);
    }
    void SetOverlayFlag(bool on) override {
        if (MapControlImpl* map = Impl()) map->SetPositionMarkerVisible(on);
    }
    void Set3DView(bool on) override {
        if (MapControlImpl* map = Impl()) map->Set3DMode(on);
    }
    bool Is3DView() override {
        MapControlImpl* map = Impl();
        return map != nullptr && map->Is3DMode();
    }
    void SetRoutePlan(const IRouteManagerPtr& plan) override {
        if (quor::IntfPtr<IMapControl> map = Control()) map->SetRouteManager(plan);
    }
    void ShowRoutePlan(bool wholeRoute, const ScreenRect* screen) override {
        if (quor::IntfPtr<IMapControl> map = Control()) static_cast<void>(map->ShowRouteOverview(wholeRoute, screen));
    }
    void ShowArea(const GeoRect& area, const ScreenRect* screen) override {
        if (quor::IntfPtr<IMapControl> map = Control()) static_cast<void>(map->ShowAreaInScreenRect(area, screen));
    }
    // Has the same effect as Set3DView: both switch the one 3D mode of the map control, so the
    // later call wins.
    void SetProjectionKind(bool perspective) override {
        if (MapControlImpl* map = Impl()) map->Set3DMode(perspective);
    }
    // The engine draws no overlay layers of these kinds: there is nothing to switch yet.
    void SetLayerMode(int) override {}
    void SetLayerCombination(int) override {}

    // The answer holds for this moment. The operations check for the control again, as it may be
    // gone by the time they run.
    bool IsThere() { return static_cast<bool>(Control()); }

private:
    quor::IntfPtr<IMapControl> Control() {
        const std::shared_ptr<ICalculationServices> core = MapScreenCore();
        // The member keeps a reference beyond this call. Without a core it becomes null, which
        // also lets go of the previous control.
        held_ = core ? core->GetMapControl() : nullptr;
        return held_;
    }
    // The temporary pointer from Control ends with this statement, so it is held_ that keeps the
    // raw pointer valid. The next call of Control may replace it, so use the result at once and do
    // not store it. The cast gives null for a missing control too.
    MapControlImpl* Impl() { return dynamic_cast<MapControlImpl*>(Control().Get()); }

    quor::IntfPtr<IMapControl> held_;
};

class ProgramMapScreenEngine final : public MapScreenEngine {
public:
    // The returned pointer belongs to this engine and is the same object each time; callers must
    // not delete it.
    MapViewControl* Map() override { return map_.IsThere() ? &map_ : nullptr; }

    void SetSpeedDependentVolume(bool on) override {
        const std::shared_ptr<ICalculationServices> core = MapScreenCore();
        if (quor::IntfPtr<IAppFunctionality> app = core ? core->GetAppFunctionality() : nullptr) {
            app->SetAutoVolume(on ? 1 : 0);
        }
    }

    bool HasBluetooth() override { return ::HasBluetooth(); }

    // What is left of the current route: measured from the car by the advice guidance gave
    // last, the whole route before the first one. The manoeuvre shown is that advice's.
    bool GetRouteProgress(RouteProgress& out) override {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        std::shared_ptr<RouteResult> route;
        if (!controller || !controller->GetCurrentRoute(route) || !route) return false;
        // The caller's record is reset once a route is certain, which also empties adviceKinds. On
        // a false return it is left untouched.
        out = RouteProgress{};
        out.remainingDistance = route->length;
        out.remainingTime = route->duration;
        out.schematicDistance = route->length;
        if (const std::shared_ptr<IAdvice> advice = controller->GetCurrentAdvice()) {
            // A negative distance means the advice has none to give, so the whole-route figures
            // stay. With a route of 12000 m and 900 s, an advice of 3500 m and 240 s gives 3500
            // and 240, while a distance of -1 keeps 12000 and 900. The schematic distance below
            // comes from the advice in both cases.
            if (advice->GetDistanceToGo() >= 0) {
                out.remainingDistance = advice->GetDistanceToGo();
                // The time is clamped before the cast to a signed type: 4000000000 becomes
                // 2147483647 instead of a negative number.
                out.remainingTime = static_cast<int32_t>(std::min<uint32_t>(advice->GetTimeToGo(), INT32_MAX));
            }
            out.schematicDistance = advice->GetLegDistance();
            out.hundredths = advice->GetFraction();
            if (const PictogramList* pictograms = advice->GetPictograms()) {
                for (const std::shared_ptr<const Pictogram>& pictogram : *pictograms) {
                    // Empty entries are skipped, so positions in adviceKinds may differ from those
                    // in the pictogram list.
                    if (pictogram) out.adviceKinds.push_back(pictogram->kind);
                }
            }
        }
        return true;
    }

    bool HasSchematicPicture(bool second) override {
        const RariDidCoreImpl::Ptr core = ExistingMapScreenCore();
        ISchematicViewDrawerPtr drawer = core ? core->GetSchematicViewDrawer() : nullptr;
        if (!drawer) return false;
        // The locked picture is reduced to a yes or no before the unlock, so nothing refers to it
        // afterwards. The unlock must match the picture chosen here, and it is called even when
        // the lock yielded none.
        const bool has = static_cast<bool>(second ? drawer->LockSecondaryPicture() : drawer->LockMainPicture());
        if (second) {
            drawer->UnlockSecondaryPicture();
        } else {
            drawer->UnlockMainPicture();
        }
        return has;
    }

    std::vector<GeoResultPtr> SearchResults(const SearchBasePtr& search) override {
        std::vector<GeoResultPtr> results;
        const RariDidCoreImpl::Ptr core = ExistingMapScreenCore();
        // The holder keeps the address search alive while the raw facade pointer below is in use.
        // Without a core or a search the cast yields null and the list stays empty.
        quor::IntfPtr<IAddressSearch> holder = core && search ? core->GetAddressSearch(false) : nullptr;
        auto* facade = dynamic_cast<AddressSearch*>(holder.Get());
        if (facade == nullptr) return results;
        CountedPtr<SearchResultIterator> iterator = facade->CreateResultIterator(search);
        // The iterator is checked on each round, so a null iterator and one without results both
        // end the loop at once.
        for (; iterator && iterator->IsValid(); iterator->Next()) results.push_back(iterator->Current());
        return results;
    }

private:
    ProgramMapView map_;
};

}  // namespace

// The program's engine is made on the first call and lives until the program ends. The lock is
// released on return, so an override must outlive everyone still using the reference.
MapScreenEngine& CurrentMapScreenEngine() {
    static ProgramMapScreenEngine program;
    std::lock_guard guard(g_mapScreenEngineLock);
    if (g_mapScreenEngineOverride && *g_mapScreenEngineOverride != nullptr) return **g_mapScreenEngineOverride;
    return program;
}

// The caller keeps ownership and has to pass nullopt before its engine is destroyed.
void OverrideMapScreenEngineForTesting(std::optional<MapScreenEngine*> engine) {
    std::lock_guard guard(g_mapScreenEngineLock);
    g_mapScreenEngineOverride = engine;
}
