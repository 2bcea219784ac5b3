#include "app/shell/map/CMapControlManager.h"

#include <mutex>

#include "app/shell/map/CTargetFlagOverlay.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "navcore/poiwarner/WarningSet.h"

namespace {

constexpr const wchar_t* kPartSpeedLimitsKey = L"/Settings/Display/PartSpeedLimits";
constexpr const wchar_t* kInsideCityKey = L"/Settings/Advise/InsideCity";
constexpr const wchar_t* kOutsideCityKey = L"/Settings/Advise/OutsideCity";
// Each side of the visible area loses a tenth of the width, the bottom a quarter of the height.
constexpr float kVisibleSideShare = 0.1f;
constexpr float kVisibleBottomShare = 0.25f;

struct ManagerSingleton {
    std::mutex mutex;
    CountedPtr<CMapControlManager> instance;
    std::shared_ptr<IMapManagerCore> core;
    bool released = false;
};

ManagerSingleton& Singleton() {
    static ManagerSingleton singleton;
    return singleton;
}

ScreenRect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return ScreenRect{left, top, right, bottom};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

ScreenPoint CenterOf(const ScreenRect& rect) {
    const GeoPointMicro centre = GeoRectMicro{rect.left, rect.top, rect.right, rect.bottom}.Center();
    return ScreenPoint{centre.x, centre.y};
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
        singleton.instance = CountedPtr<CMapControlManager>(new CMapControlManager(singleton.core));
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

bool CMapControlManager::SetMapRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const ScreenRect rect = MakeRect(left, top, right, bottom);
    if (rect == mapRect_) return false;
    mapRect_ = rect;
    if (core_ == nullptr) return true;
    if (mapViewCreated_) {
        static_cast<void>(core_->ResizeMapView(MapWidth(), MapHeight()));
        ApplyPositionArrowOffsets();
        return true;
    }
    mapViewCreated_ = core_->CreateMapView(MapWidth(), MapHeight(), positionOverlay_.get());
    if (mapViewCreated_) {
        // The core wires the view to routing itself.
        if (targetFlagOverlay_ != nullptr) static_cast<void>(targetFlagOverlay_->Register(core_->GetMapListeners()));
        ApplyResolutionLimits();
        RestoreLastVisibleArea();
        ApplyAutoZoomSettings();
        ApplyPositionArrowOffsets();
        ApplyStreetNames2D();
    }
    return true;
}

bool CMapControlManager::SetSchematicRect(bool main, const ScreenRect& rect) {
    ScreenRect& stored = main ? mainSchematicRect_ : secondarySchematicRect_;
    bool& created = main ? mainSchematicCreated_ : secondarySchematicCreated_;
    if (rect == stored) return false;
    const PictureSize size{rect.right - rect.left, rect.bottom - rect.top};
    if (core_ != nullptr) {
        if (created) {
            static_cast<void>(core_->ResizeSchematic(main, size));
        } else {
            created = core_->CreateSchematic(main, size);
            if (!main) core_->SetSchematicStyles(primaryParams_, secondaryParams_);
        }
    }
    stored = rect;
    return true;
}

bool CMapControlManager::SetMainSchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return SetSchematicRect(true, MakeRect(left, top, right, bottom));
}

bool CMapControlManager::SetSecondarySchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return SetSchematicRect(false, MakeRect(left, top, right, bottom));
}

bool CMapControlManager::GetMainSchematicRect(ScreenRect& out) const {
    if (!mainSchematicCreated_) return false;
    out = mainSchematicRect_;
    return true;
}

bool CMapControlManager::GetSecondarySchematicRect(ScreenRect& out) const {
    if (!secondarySchematicCreated_) return false;
    out = secondarySchematicRect_;
    return true;
}

bool CMapControlManager::AcquireMapBitmap(kit::KitTarget*& handle) {
    handle = nullptr;
    if (!mapViewCreated_ || core_ == nullptr) return false;
    IBitmapContextFPtr bitmap;
    if (drawer_ != nullptr && drawer_->IsCalculationShown()) {
        drawer_->GetCurrentBitmap(bitmap);
        drawerBitmapAcquired_ = true;
    } else {
        bitmap = core_->LockMapBitmap();
        mapBitmapAcquired_ = true;
    }
    if (!bitmap) return false;
    handle = bitmap->GetKitImage();
    return true;
}

bool CMapControlManager::ReleaseMapBitmap() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    if (drawerBitmapAcquired_) {
        drawerBitmapAcquired_ = false;
        if (drawer_ != nullptr) drawer_->ReleaseCurrentBitmap();
    } else if (mapBitmapAcquired_) {
        mapBitmapAcquired_ = false;
        core_->UnlockMapBitmap();
    }
    return true;
}

bool CMapControlManager::AcquireSchematicBitmap(bool main, kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    handle = nullptr;
    mask = nullptr;
    if (!(main ? mainSchematicCreated_ : secondarySchematicCreated_) || core_ == nullptr) return false;
    const IBitmapContextFPtr bitmap = core_->LockSchematic(main);
    if (!bitmap) return false;
    const SchematicStyle& params = main ? primaryParams_ : secondaryParams_;
    static_cast<void>(bitmap->SetTransparentColour(params.backgroundColor));
    handle = bitmap->GetKitImage();
    mask = bitmap->GetMask();
    return true;
}

bool CMapControlManager::ReleaseSchematicBitmap(bool main) {
    if (!(main ? mainSchematicCreated_ : secondarySchematicCreated_) || core_ == nullptr) return false;
    core_->UnlockSchematic(main);
    return true;
}

bool CMapControlManager::AcquireMainSchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    return AcquireSchematicBitmap(true, handle, mask);
}

bool CMapControlManager::ReleaseMainSchematicBitmap() { return ReleaseSchematicBitmap(true); }

bool CMapControlManager::AcquireSecondarySchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask) {
    return AcquireSchematicBitmap(false, handle, mask);
}

bool CMapControlManager::ReleaseSecondarySchematicBitmap() { return ReleaseSchematicBitmap(false); }

bool CMapControlManager::SetVisibleArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const auto dx = static_cast<int32_t>(static_cast<float>(left - right) * kVisibleSideShare);
    const auto dy = static_cast<int32_t>(static_cast<float>(bottom - top) * kVisibleBottomShare);
    const ScreenRect candidate = MakeRect(left - dx, top, right + dx, bottom - dy);
    if (!mapViewCreated_ || !Inside(candidate, mapRect_)) return false;
    visibleArea_ = candidate;
    return true;
}

bool CMapControlManager::GetVisibleArea(ScreenRect& out) const {
    if (visibleArea_.right - visibleArea_.left <= 0 || visibleArea_.bottom - visibleArea_.top <= 0) return false;
    out = visibleArea_;
    return true;
}

void CMapControlManager::GetCenterPoint(ScreenPoint& out) const {
    out = ScreenPoint{0, 0};
    switch (mapCenterType_) {
        case 0:
            if (mapViewCreated_) out = CenterOf(mapRect_);
            break;
        case 1:
            if (mapViewCreated_ && Inside(visibleArea_, mapRect_)) out = CenterOf(visibleArea_);
            break;
        case 2:
            out = ScreenPoint{kFixedCenterX, kFixedCenterY};
            break;
        default:
            break;
    }
}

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

void CMapControlManager::OnPOIWarning(const std::shared_ptr<WarningSet>& warning) {
    RecursiveLockGuard guard(lists_.Lock());
    if (warning != nullptr && warning->active) {
        if (core_ == nullptr || !core_->HasCurrentGpsPosition()) return;
        poiWarning_ = warning->Clone();
    }
    lists_.Raise(kEventPoiWarning);
}

std::shared_ptr<WarningSet> CMapControlManager::GetPOIWarning() {
    RecursiveLockGuard guard(lists_.Lock());
    return poiWarning_;
}

bool CMapControlManager::GetLaneInfo(LaneInfo& out) { return core_ != nullptr && core_->GetLaneInfo(out); }

bool CMapControlManager::SuspendMapDrawing() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    core_->SuspendDrawing(true);
    return true;
}

bool CMapControlManager::ResumeMapDrawing() {
    if (!mapViewCreated_ || core_ == nullptr) return false;
    core_->SuspendDrawing(false);
    return true;
}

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
