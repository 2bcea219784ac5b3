/*
 * Answers the search code's questions by asking the controller, the core, the dialog stack and the
 * open map afresh on each call; no answer is cached. CurrentSearchServices hands out either one
 * shell object or the object installed through the atomic override pointer. Lookups that find
 * nothing are turned into neutral answers here, so callers need no null checks on the services
 * behind them.
 */
#include "app/formatters/search/SearchServices.h"

#include <atomic>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITarget.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "search/overmap/ExtPoiManager.h"
#include "search/results/GeoPoiResult.h"

namespace {


// A service is taken only when it exists: none of these lookups makes the controller or
// the core.
CountedPtr<CNavAppController> ExistingSearchController() {
    return CNavAppController::HasInstance() ? CNavAppController::GetInstance() : nullptr;
}

class ShellSearchServices final : public ISearchServices {
public:
    bool GetFavoritePois(std::vector<GeoResultPtr>& out) override {
        const CountedPtr<CNavAppController> controller = ExistingSearchController();
        // A successful call that yields an empty list also counts as false, so true promises at
        // least one entry.
        return controller && controller->GetFavoritePOIs(out) && !out.empty();
    }
    GeoPoint GetLastGpsPosition() override {
        const CountedPtr<CNavAppController> controller = ExistingSearchController();
        GeoPoint position;
        // On failure a fresh point is returned instead of position, so nothing a failed call may
        // have written reaches the caller.
        if (!controller || !controller->GetLastGpsPosition(position.x, position.y)) return {};
        return position;
    }
    GeoResultPtr GetCountryContext() override {
        const CountedPtr<CNavAppController> controller = ExistingSearchController();
        GeoResultPtr context;
        if (!controller || !controller->GetCountryFederalState(context)) return nullptr;
        return context;
    }
    bool GpsHasFix() override {
        if (!RariDidCoreImpl::HasInstance()) return false;
        const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        const quor::IntfPtr<IGPSManager> gps = core ? core->GetGPSManager(false) : nullptr;
        return gps && gps->HasFix();
    }
    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override { return CurrentGpsPosition(); }
    int32_t GetDialogStateType() override {
        const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
        return stack ? stack->GetCurrentType() : 0;
    }
    bool GetLastTargetRouteNames(std::vector<std::wstring>& out) override {
        // Cleared before the first return, so names from an earlier call never survive in the
        // caller's vector.
        out.clear();
        const CountedPtr<CNavAppController> controller = ExistingSearchController();
        ITargetPtr target;
        // This is the one place that answers false. Past it a last target exists, so a missing
        // map, POI info or overmap gives true with an empty list.
        if (!controller || !controller->GetLastTarget(target) || !target) return false;
        // The names come from the overmap of the open map that the target's POI is from.
        const GeoResultPtr element = target->GetSearchResult(false);
        MapFunctionality* maps = CurrentMapFunctionality();
        const PoiResultInfoPtr info = AsPoiResultInfo(element);
        if (maps == nullptr || !info) return true;
        PoiOvermapEntryPtr overmap;
        maps->GetPoiOvermapOfResult(overmap, info);
        if (!overmap) return true;
        ExtPoiManager* extPoi = ExtPoiManager::GetInstance();
        // A failed read may have left some names behind; clearing them keeps a partial list from
        // passing as the whole one.
        if (extPoi == nullptr || !extPoi->GetPoiRouteFiles(overmap->GetPath(), ExtPoiIdOf(element), out)) out.clear();
        return true;
    }
};

std::atomic<ISearchServices*> g_searchServicesOverride{nullptr};

}  // namespace

ISearchServices& CurrentSearchServices() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static ShellSearchServices shell;
    // Pairs with the release store below: a thread that sees the installed pointer also sees the
    // writes that set the object up.
    ISearchServices* chosen = g_searchServicesOverride.load(std::memory_order_acquire);
    return chosen != nullptr ? *chosen : shell;
}

void OverrideSearchServicesForTesting(ISearchServices* services) {
    // The installed object must outlive every reference already handed out, since storing null
    // only affects later calls.
    g_searchServicesOverride.store(services, std::memory_order_release);
}
