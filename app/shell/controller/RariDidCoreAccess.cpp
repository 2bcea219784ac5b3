#include "app/shell/controller/RariDidCoreAccess.h"

#include <memory>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/geo/GeoRect.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "search/facade/AddressSearch.h"
#include "search/overmap/ExtPoiManager.h"
#include "search/results/GeoResultProxy.h"

namespace {

// The route the plan's current target was calculated with; null when there is none.
std::shared_ptr<RouteResult> CurrentRouteOf(const IRouteManagerPtr& plan) {
    ITargetPtr target;
    if (!plan || !plan->GetCurrentTarget(&target) || !target) return nullptr;
    auto route = std::make_shared<RouteResult>();
    if (target->GetRouteResult(route.get()) == nullptr) return nullptr;
    return route;
}

class RariDidCoreAccess final : public INavCoreAccess {
public:
    RariDidCoreAccess() = default;
    explicit RariDidCoreAccess(RariDidCoreImpl::Ptr core) : given_(std::move(core)), hasGiven_(true) {}

    bool IsCoreCreated() override { return hasGiven_ ? static_cast<bool>(given_) : RariDidCoreImpl::HasInstance(); }
    bool IsCoreOpen() override {
        RariDidCoreImpl::Ptr core = Core();
        return core && core->IsOpen();
    }
    void CloseCore() override {
        if (RariDidCoreImpl::Ptr core = Core()) static_cast<void>(core->Close());
        if (hasGiven_) {
            given_ = nullptr;
        } else {
            RariDidCoreImpl::ReleaseInstance();
        }
    }

    bool AddListener(Listener listener, CNavAppController& controller) override;
    void RemoveListener(Listener listener, CNavAppController& controller) override;

    bool IsGuidanceActive() override {
        quor::IntfPtr<IRouting> routing = Routing();
        return routing && routing->IsRouteActive();
    }
    void StopGuidance(bool synchronous) override {
        if (quor::IntfPtr<IRouting> routing = Routing()) routing->CancelRoute(synchronous);
    }
    void ClearDetour() override {
        if (quor::IntfPtr<IRouting> routing = Routing()) static_cast<void>(routing->BlockRouteAhead(0, nullptr, true, true));
    }

    bool IsSimulationRunning() override {
        quor::IntfPtr<IGPSManager> gps = Gps();
        return gps && gps->IsReplayActive();
    }
    void StopSimulation() override {
        if (quor::IntfPtr<IGPSManager> gps = Gps()) static_cast<void>(gps->EndReplay());
    }
    bool HasCurrentPosition() override {
        quor::IntfPtr<IGPSManager> gps = Gps();
        return gps && static_cast<bool>(gps->GetPositionObject());
    }

    void CloseMap() override {
        if (MapFunctionality* maps = Maps()) maps->CloseMap();
    }
    int GetMapKind() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr ? maps->GetCoordinateMode() : 0;
    }
    GeoRect GetMapBounds() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr ? maps->GetMapBounds() : GeoRect{};
    }
    std::wstring GetMapPath() override {
        std::wstring path;
        if (MapFunctionality* maps = Maps()) maps->GetCurrentMap(path);
        return path;
    }

    std::wstring GetApplicationFolder() override {
        quor::IntfPtr<IAppFunctionality> app = App();
        return app ? app->GetProgramDirectory() : std::wstring();
    }
    void SetPoiCategoryFile(const wchar_t* path) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) static_cast<void>(app->LoadPoiCategories(path));
    }
    void SetLanguage(int code, int variant) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SelectVoice(code, variant);
    }
    void SetApplicationText(const std::wstring& text) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetReplacementText(text.c_str());
    }
    int GetVolume() override {
        quor::IntfPtr<IAppFunctionality> app = App();
        return app ? app->GetVolume() : -1;
    }
    bool IsMuted() override {
        quor::IntfPtr<IAppFunctionality> app = App();
        return app && app->IsMute() != 0;
    }
    // The application functionality tells only whether the unit is imperial, not which
    // one: the stored unit is left as it is.
    int GetDistanceUnit() override { return -1; }

    void SetPoiWarnerProcessTMC(bool on) override {
        if (POIWarnerImpl* warner = Warner()) warner->SetProcessTMC(on);
    }
    void SetPoiWarnerVoiceWarnings(bool on) override {
        if (POIWarnerImpl* warner = Warner()) warner->SetVoiceWarnings(on);
    }
    void SetPoiWarnerDemoMode(bool on) override {
        if (POIWarnerImpl* warner = Warner()) warner->SetDemoMode(on);
    }
    void EnablePoiWarnings(bool on) override {
        if (POIWarnerImpl* warner = Warner()) warner->EnableWarnings(on);
    }
    void SetPoiWarnCategories(const std::vector<GeoResultPtr>& categories) override {
        if (POIWarnerImpl* warner = Warner()) warner->SetWarnCategories(categories);
    }

    bool IsOrganisedByFederalStates() override {
        const SearchDatabaseInfoPtr info = GetOpenCoreDatabaseInfo(Core().Get());
        return info && info->GetFeatureByte2() != 0;
    }
    void SetMapRoutePlan(const IRouteManagerPtr& plan) override {
        RariDidCoreImpl::Ptr core = Core();
        if (!core) return;
        if (quor::IntfPtr<IMapControl> map = core->GetMapControl(false)) map->SetRouteManager(plan);
    }
    void DestroyExtPoiManager() override { ExtPoiManager::DestroyInstance(); }
    void ReleaseResultProxy() override { GeoResultProxy::Shutdown(); }

    ITargetPtr CreateTarget() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->CreateTarget() : nullptr;
    }
    ITargetStoragePtr CreateTargetStorage(const std::wstring& path) override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->CreateTargetStorage(path.c_str(), nullptr) : nullptr;
    }
    IRouteStoragePtr CreateRouteStorage(const std::wstring& path) override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->CreateRouteStorage(path.c_str()) : nullptr;
    }
    IRouteManagerPtr CreateRouteManager() override {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->CreateRouteManager() : nullptr;
    }

private:
    // Null once the core has been released; never made here while it is not.
    RariDidCoreImpl::Ptr Core() const {
        if (hasGiven_) return given_;
        return RariDidCoreImpl::HasInstance() ? RariDidCoreImpl::GetInstance() : nullptr;
    }
    // A listener joins a component that nobody asked for yet: made then, the events it
    // raises later would reach nobody otherwise.
    quor::IntfPtr<IRouting> Routing(bool create = false) const {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetRouting(create) : nullptr;
    }
    quor::IntfPtr<IGPSManager> Gps(bool create = false) const {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetGPSManager(create) : nullptr;
    }
    quor::IntfPtr<ITMCManager> Tmc(bool create = false) const {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetTMCManager(create) : nullptr;
    }
    quor::IntfPtr<IAppFunctionality> App() const {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetAppFunctionality() : nullptr;
    }
    MapFunctionality* Maps() const {
        RariDidCoreImpl::Ptr core = Core();
        return core ? core->GetMapFunctionality() : nullptr;
    }
    // The warner's settings operations are those of the component, not of its interface.
    POIWarnerImpl* Warner() {
        RariDidCoreImpl::Ptr core = Core();
        warner_ = core ? core->GetPOIWarner(false) : nullptr;
        return dynamic_cast<POIWarnerImpl*>(warner_.Get());
    }

    RariDidCoreImpl::Ptr given_;
    bool hasGiven_ = false;
    quor::IntfPtr<IPOIWarner> warner_;
};

bool RariDidCoreAccess::AddListener(Listener listener, CNavAppController& controller) {
    CNavAppController* target = &controller;
    switch (listener) {
        case kGpsPosition:
            if (quor::IntfPtr<IGPSManager> gps = Gps(true)) {
                return gps->GetPositionListeners().AddCall(
                    target, [target](const quor::IntfPtr<IGPSPosition>& position) { target->OnPositionUpdate(position); });
            }
            return false;
        case kGpsState:
            if (quor::IntfPtr<IGPSManager> gps = Gps(true)) {
                return gps->GetReplayStateListeners().AddCall(target, [target](int state) { target->OnGPSEvent(state); });
            }
            return false;
        case kTmcStatus:
            if (quor::IntfPtr<ITMCManager> tmc = Tmc(true)) {
                return tmc->StatusListeners().Add(
                    MakeListenerDelegate<const int32_t*>(target, [target](const int32_t*) { target->OnTMCStatusChanged(nullptr); }));
            }
            return false;
        case kTmcMessages:
            if (quor::IntfPtr<ITMCManager> tmc = Tmc(true)) {
                return tmc->MessageListeners().Add(MakeListenerDelegate<const TmcMessageChangeList*>(
                    target, [target](const TmcMessageChangeList* changes) { target->OnTMCMessagesChanged(changes); }));
            }
            return false;
        case kRoutingCurrentRoute: {
            quor::IntfPtr<IRouting> routing = Routing(true);
            auto* component = dynamic_cast<RoutingImpl*>(routing.Get());
            if (component == nullptr) return false;
            return component->RouteChanged().AddCall(
                target, [target] { target->SetCurrentRoute(CurrentRouteOf(target->GetRouteManager())); });
        }
        case kRoutingCalculationResult: {
            quor::IntfPtr<IRouting> routing = Routing(true);
            auto* events = dynamic_cast<RoutingEvents*>(routing.Get());
            if (events == nullptr) return false;
            return events->RouteCalculated().AddCall(target, [target](bool success) { target->OnRouteCalculationResult(success); });
        }
        case kRoutingDestinationReached: {
            quor::IntfPtr<IRouting> routing = Routing(true);
            auto* events = dynamic_cast<RoutingEvents*>(routing.Get());
            if (events == nullptr) return false;
            return events->DestinationReached().AddCall(target, [target](bool last) { target->OnDestinationReached(last); });
        }
        case kRoutingAdvice: {
            quor::IntfPtr<IRouting> routing = Routing(true);
            auto* events = dynamic_cast<RoutingEvents*>(routing.Get());
            if (events == nullptr) return false;
            return events->AdviceChanged().AddCall(
                target, [target](std::shared_ptr<IAdvice> advice) { target->SetCurrentAdvice(std::move(advice)); });
        }
        case kMapOpened:
            if (MapFunctionality* maps = Maps()) {
                return maps->GetMapChangedListeners().Add(
                    MakeListenerDelegate<const wchar_t*>(target, [target](const wchar_t*) { target->LoadNavigationData(); }));
            }
            return false;
        case kMapClosing:
            if (MapFunctionality* maps = Maps()) {
                return maps->GetMapClosedListeners().Add(
                    MakeListenerDelegate<std::nullptr_t>(target, [target](std::nullptr_t) { target->SaveNavigationData(); }));
            }
            return false;
        case kAppVolume: {
            quor::IntfPtr<IAppFunctionality> app = App();
            auto* component = dynamic_cast<AppFunctionality*>(app.Get());
            if (component == nullptr) return false;
            return component->GetVolumeListeners().Add(
                MakeListenerDelegate<int>(target, [target](int) { target->OnVolumeChanged(); }));
        }
        case kAppAnnouncement: {
            quor::IntfPtr<IAppFunctionality> app = App();
            auto* component = dynamic_cast<AppFunctionality*>(app.Get());
            if (component == nullptr) return false;
            return component->GetPlayerEventListeners().Add(
                MakeListenerDelegate<bool>(target, [target](bool playing) { target->OnAnnouncementStateChanged(playing); }));
        }
    }
    return false;
}

void RariDidCoreAccess::RemoveListener(Listener listener, CNavAppController& controller) {
    const void* target = &controller;
    switch (listener) {
        case kGpsPosition:
            if (quor::IntfPtr<IGPSManager> gps = Gps()) gps->GetPositionListeners().RemoveTarget(target);
            return;
        case kGpsState:
            if (quor::IntfPtr<IGPSManager> gps = Gps()) gps->GetReplayStateListeners().RemoveTarget(target);
            return;
        case kTmcStatus:
            if (quor::IntfPtr<ITMCManager> tmc = Tmc()) tmc->StatusListeners().Remove(ListenerTargetKey<const int32_t*>(target));
            return;
        case kTmcMessages:
            if (quor::IntfPtr<ITMCManager> tmc = Tmc()) {
                tmc->MessageListeners().Remove(ListenerTargetKey<const TmcMessageChangeList*>(target));
            }
            return;
        case kRoutingCurrentRoute: {
            quor::IntfPtr<IRouting> routing = Routing();
            if (auto* component = dynamic_cast<RoutingImpl*>(routing.Get())) component->RouteChanged().RemoveTarget(target);
            return;
        }
        case kRoutingCalculationResult: {
            quor::IntfPtr<IRouting> routing = Routing();
            if (auto* events = dynamic_cast<RoutingEvents*>(routing.Get())) events->RouteCalculated().RemoveTarget(target);
            return;
        }
        case kRoutingDestinationReached: {
            quor::IntfPtr<IRouting> routing = Routing();
            if (auto* events = dynamic_cast<RoutingEvents*>(routing.Get())) events->DestinationReached().RemoveTarget(target);
            return;
        }
        case kRoutingAdvice: {
            quor::IntfPtr<IRouting> routing = Routing();
            if (auto* events = dynamic_cast<RoutingEvents*>(routing.Get())) events->AdviceChanged().RemoveTarget(target);
            return;
        }
        case kMapOpened:
            if (MapFunctionality* maps = Maps()) maps->GetMapChangedListeners().Remove(ListenerTargetKey<const wchar_t*>(target));
            return;
        case kMapClosing:
            if (MapFunctionality* maps = Maps()) maps->GetMapClosedListeners().Remove(ListenerTargetKey<std::nullptr_t>(target));
            return;
        case kAppVolume: {
            quor::IntfPtr<IAppFunctionality> app = App();
            if (auto* component = dynamic_cast<AppFunctionality*>(app.Get())) {
                component->GetVolumeListeners().Remove(ListenerTargetKey<int>(target));
            }
            return;
        }
        case kAppAnnouncement: {
            quor::IntfPtr<IAppFunctionality> app = App();
            if (auto* component = dynamic_cast<AppFunctionality*>(app.Get())) {
                component->GetPlayerEventListeners().Remove(ListenerTargetKey<bool>(target));
            }
            return;
        }
    }
}

}  // namespace

std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess() { return std::make_unique<RariDidCoreAccess>(); }

std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess(RariDidCoreImpl::Ptr core) {
    return std::make_unique<RariDidCoreAccess>(std::move(core));
}
