#include "app/shell/map/CMapControlManager.h"

#include <mutex>

#include "app/shell/map/CTargetFlagOverlay.h"
#include "app/shell/map/RariDidMapCore.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "navcore/poiwarner/WarningSet.h"

namespace {

constexpr const wchar_t* kPartSpeedLimitsKey = L"/Settings/Display/PartSpeedLimits";
constexpr const wchar_t* kInsideCityKey = L"/Settings/Advise/InsideCity";
constexpr const wchar_t* kOutsideCityKey = L"/Settings/Advise/OutsideCity";
struct ManagerSingleton {
    std::mutex mutex;
    CountedPtr<CMapControlManager> instance;
    std::shared_ptr<IMapManagerCore> core;
    bool released = false;
};

// Never destroyed: an instance still held at exit would otherwise be torn down after the
// statics it uses (the dynamic-image lock among them).
ManagerSingleton& Singleton() {
    static ManagerSingleton* const singleton = new ManagerSingleton();
    return *singleton;
}

SpeedLimitWarning::Settings ReadSpeedLimitSettings() {
    SpeedLimitWarning::Settings settings;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return settings;
    bool part = false;
    if (store->GetBool(SettingsStore::kUserSettings, kPartSpeedLimitsKey, part)) settings.partSpeedLimits = part;
    int32_t tolerance = 0;
    if (store->GetInt(SettingsStore::kUserSettings, kInsideCityKey, tolerance)) settings.insideCityTolerance = tolerance;
    if (store->GetInt(SettingsStore::kUserSettings, kOutsideCityKey, tolerance)) {
        settings.outsideCityTolerance = tolerance;
    }
    return settings;
}

}  // namespace

CountedPtr<CMapControlManager> CMapControlManager::GetInstance() {
    ManagerSingleton& singleton = Singleton();
    std::lock_guard<std::mutex> guard(singleton.mutex);
    if (!singleton.instance && !singleton.released) {
        if (singleton.core == nullptr) singleton.core = CreateRariDidMapCore();
        singleton.instance = CountedPtr<CMapControlManager>(new CMapControlManager(singleton.core));
        // The map styles and the POI pages reach the picture cache through the registry.
        if (singleton.instance) DynamicImageRegistry::SetInstance(singleton.instance.Get());
    }
    return singleton.instance;
}

void CMapControlManager::ReleaseInstance() {
    CountedPtr<CMapControlManager> last;
    ManagerSingleton& singleton = Singleton();
    std::lock_guard<std::mutex> guard(singleton.mutex);
    singleton.released = true;
    last = std::move(singleton.instance);
}

void CMapControlManager::ResetForTesting() {
    CountedPtr<CMapControlManager> last;
    ManagerSingleton& singleton = Singleton();
    std::lock_guard<std::mutex> guard(singleton.mutex);
    singleton.released = false;
    last = std::move(singleton.instance);
}

void CMapControlManager::SetCore(std::shared_ptr<IMapManagerCore> core) {
    ManagerSingleton& singleton = Singleton();
    std::lock_guard<std::mutex> guard(singleton.mutex);
    singleton.core = std::move(core);
}

std::shared_ptr<IMapManagerCore> CMapControlManager::GetCore() {
    ManagerSingleton& singleton = Singleton();
    std::lock_guard<std::mutex> guard(singleton.mutex);
    return singleton.core;
}

CMapControlManager::CMapControlManager(std::shared_ptr<IMapManagerCore> core)
    : core_(std::move(core)),
      positionOverlay_(std::make_unique<CPositionArrowOverlay>(static_cast<LaneSource*>(this))),
      targetFlagOverlay_(std::make_unique<CTargetFlagOverlay>(core_.get())) {}

CMapControlManager::~CMapControlManager() {
    if (DynamicImageRegistry::GetInstance() == this) DynamicImageRegistry::SetInstance(nullptr);
    // Listeners left connected would call a deleted manager.
    UnregisterEngineListeners();
    positionOverlay_.reset();
    drawer_.reset();
    targetFlagOverlay_.reset();
    pictures_.Clear();
}

void CMapControlManager::RegisterEngineListeners() {
    if (core_ == nullptr || listenersRegistered_) return;
    core_->ConnectListeners(*this);
    listenersRegistered_ = true;
}

void CMapControlManager::UnregisterEngineListeners() {
    if (core_ == nullptr || !listenersRegistered_) return;
    core_->DisconnectListeners(*this);
    listenersRegistered_ = false;
}

bool CMapControlManager::RegisterUpdateCommand(int event, CGUICommand* command) {
    RecursiveLockGuard guard(lists_.Lock());
    if (!lists_.Register(event, command)) return false;
    if (event == kEventSignPost) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            static_cast<void>(handler->AddCommand(command));
        }
    }
    return true;
}

bool CMapControlManager::UnregisterUpdateCommand(CGUICommand* command) { return lists_.Unregister(command); }

void CMapControlManager::UpdateCenterElement() {
    RecursiveLockGuard guard(lists_.Lock());
    if (core_ == nullptr || !lists_.HasCommands(kEventCenterElement)) return;
    ScreenPoint centre;
    GetCenterPoint(centre);
    centerElement_ = core_->FindElementAt(centre);
    lists_.Raise(kEventCenterElement);
}

bool CMapControlManager::GetCenterElement(IMapElementPtr& out) {
    RecursiveLockGuard guard(lists_.Lock());
    if (!centerElement_) return false;
    out = centerElement_;
    return true;
}

void CMapControlManager::OnMapViewChanged() {
    {
        RecursiveLockGuard guard(lists_.Lock());
        lists_.Raise(kEventMapView);
        UpdateCenterElement();
    }
    // Tells the controller, so outside the lock.
    UpdateResolutionStepIndex();
}

void CMapControlManager::OnRouteCalculationStarted() {
    RecursiveLockGuard guard(lists_.Lock());
    routeCalculationRunning_ = true;
    lists_.Raise(kEventCalculationStarted);
}

void CMapControlManager::OnRouteCalculationFinished() {
    RecursiveLockGuard guard(lists_.Lock());
    routeCalculationRunning_ = false;
    lists_.Raise(kEventCalculationFinished);
}

bool CMapControlManager::IsRouteCalculationRunning() {
    RecursiveLockGuard guard(lists_.Lock());
    return routeCalculationRunning_;
}

bool CMapControlManager::HasRouteEnded() {
    RecursiveLockGuard guard(lists_.Lock());
    return routeEnded_;
}

void CMapControlManager::SetRouteEnded(bool ended) {
    RecursiveLockGuard guard(lists_.Lock());
    routeEnded_ = ended;
}

void CMapControlManager::OnRouteEnded() {
    {
        RecursiveLockGuard guard(lists_.Lock());
        signPost_ = SignPostInfo();
    }
    // The controller takes its own lock and calls back into this one (clearing its route
    // clears the flag): never under ours, and the flag is set once it has run.
    if (core_ != nullptr) core_->ClearCurrentRoute();
    SetRouteEnded(true);
    SetSignPostInfo(SignPostInfo());
    RecursiveLockGuard guard(lists_.Lock());
    lists_.Raise(kEventRouteEnded);
}

void CMapControlManager::OnOffRouteHandled() {
    RecursiveLockGuard guard(lists_.Lock());
    lists_.Raise(kEventOffRouteHandled);
}

void CMapControlManager::SetSignPostInfo(const SignPostInfo& info) {
    RecursiveLockGuard guard(lists_.Lock());
    signPost_ = info;
    lists_.Raise(kEventSignPost);
}

bool CMapControlManager::GetSignPostInfo(SignPostInfo& out) {
    RecursiveLockGuard guard(lists_.Lock());
    out = signPost_;
    return true;
}

void CMapControlManager::SetSpeedLimitInfo(const SpeedLimitInfo& info) {
    const SpeedLimitWarning::Settings settings = ReadSpeedLimitSettings();
    bool warn = false;
    {
        RecursiveLockGuard guard(lists_.Lock());
        warn = SpeedLimitWarning::Update(speedLimit_, info, settings);
    }
    if (warn && core_ != nullptr) core_->PlaySignal(kAttentionSignal);
}

void CMapControlManager::GetSpeedLimitInfo(SpeedLimitState& out) {
    RecursiveLockGuard guard(lists_.Lock());
    out = speedLimit_;
}

void CMapControlManager::OnSchematicViewChanged() {
    RecursiveLockGuard guard(lists_.Lock());
    lists_.Raise(kEventSchematicView);
}

void CMapControlManager::OnPOIWarning(const std::shared_ptr<const WarningSet>& warning) {
    RecursiveLockGuard guard(lists_.Lock());
    if (warning != nullptr && warning->active) {
        if (core_ == nullptr || !core_->HasCurrentGpsPosition()) return;
        poiWarning_ = warning->Clone();
    }
    lists_.Raise(kEventPoiWarning);
}

std::shared_ptr<const WarningSet> CMapControlManager::GetPOIWarning() {
    RecursiveLockGuard guard(lists_.Lock());
    return poiWarning_;
}

bool CMapControlManager::GetLaneInfo(LaneInfo& out) { return core_ != nullptr && core_->GetLaneInfo(out); }

bool CMapControlManager::OpenMap(const std::wstring& path) {
    openingMap_ = true;
    const bool opened = core_ != nullptr && core_->OpenMapSet(path) == 0;
    openingMap_ = false;
    return opened;
}

void CMapControlManager::SetRouteCalculationDrawer(std::unique_ptr<IRouteCalculationDrawer> drawer) {
    drawer_ = std::move(drawer);
}

std::unique_ptr<GUIBitmapPair> CMapControlManager::LoadPicture(const std::wstring& path) {
    return MapPictureCache::LoadPicture(path);
}

bool OpenMapSet(const std::wstring& path) {
    const std::shared_ptr<IMapManagerCore> core = CMapControlManager::GetCore();
    return core != nullptr && core->OpenMapSet(path) == 0;
}
