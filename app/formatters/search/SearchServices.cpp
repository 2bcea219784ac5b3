#include "app/formatters/search/SearchServices.h"

#include <atomic>

#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITarget.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

// A service is taken only when it exists: none of these lookups makes the controller or
// the core.
CountedPtr<CNavAppController> ExistingController() {
    return CNavAppController::HasInstance() ? CNavAppController::GetInstance() : nullptr;
}

class ShellSearchServices final : public ISearchServices {
public:
    bool GetFavoritePois(std::vector<GeoResultPtr>& out) override {
        const CountedPtr<CNavAppController> controller = ExistingController();
        return controller && controller->GetFavoritePOIs(out) && !out.empty();
    }
    GeoPoint GetLastGpsPosition() override {
        const CountedPtr<CNavAppController> controller = ExistingController();
        GeoPoint position;
        if (!controller || !controller->GetLastGpsPosition(position.x, position.y)) return {};
        return position;
    }
    GeoResultPtr GetCountryContext() override {
        const CountedPtr<CNavAppController> controller = ExistingController();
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
        out.clear();
        const CountedPtr<CNavAppController> controller = ExistingController();
        ITargetPtr target;
        // The overmap's route list of a target is not reachable from here yet: a last
        // target lists no names, so every result shows.
        return controller && controller->GetLastTarget(target) && target;
    }
};

std::atomic<ISearchServices*> g_override{nullptr};

}  // namespace

ISearchServices& CurrentSearchServices() {
    static ShellSearchServices shell;
    ISearchServices* chosen = g_override.load(std::memory_order_acquire);
    return chosen != nullptr ? *chosen : shell;
}

void OverrideSearchServicesForTesting(ISearchServices* services) {
    g_override.store(services, std::memory_order_release);
}
