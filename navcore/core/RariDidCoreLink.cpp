/*
 * Turns the requests of the engine's subsystems into calls on the facade behind core_, or on the
 * onboard server reached through it. In these forwards a missing core or server gives null, an
 * empty string, false or zero instead of a failure. The TMC receivers, address lookups, result
 * parser and router adapter are made on first demand and kept in members. The address lookups come
 * from the address database of the moment, so a map change has to pass through
 * ReleaseAddressCaches, which the facade calls from OnMapOpened.
 */
#include "navcore/core/RariDidCoreLink.h"

#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/location/MapRetrievalHandle.h"
#include "engine/routing/nearby/IResultChainParser.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/service/RouterService.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/device/RdsTmcReceiver.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/core/CoreParts.h"
#include "navcore/core/TargetRouterAdapter.h"

// Stores the pointer without calling through it, so the core need not be fully set up yet. The
// link does not own the core, which has to end the connection with LetGo.
RariDidCoreLink::RariDidCoreLink(RariDidCoreImpl* core) : core_(core) {}

// The receivers go in reverse order of their making at start-up.
RariDidCoreLink::~RariDidCoreLink() {
    // These assignments run before the members' own destruction, so the address objects and
    // receivers are let go ahead of resultParser_ and router_. No lock is taken: no other thread
    // may still be inside a lookup here.
    addressRecords_ = nullptr;
    addressView_ = nullptr;
    addressIndex_ = nullptr;
    rdsTmcReceiver_ = nullptr;
    gpsTmcReceiver_ = nullptr;
}

void RariDidCoreLink::LetGo() {
    ReleaseAddressCaches();
    // Cleared before the receivers, so that a request arriving while they are torn down finds no
    // factories and cannot make a new one.
    core_ = nullptr;
    gpsTmcReceiver_ = nullptr;
    rdsTmcReceiver_ = nullptr;
    // The adapter holds a RouterServicePtr, which would otherwise stay with the link until its
    // destruction.
    router_.reset();
}

// A link that has been let go counts as closed. GetMapDataPath relies on this and uses core_
// without a null check of its own.
bool RariDidCoreLink::IsCoreOpen() const { return core_ != nullptr && core_->IsOpen(); }

// Drops the link's own references only. A caller still holding an index or view keeps that object
// alive, but a raw pointer from GetAddressRecords must not be used after this. The next lookup
// builds new objects from the database that the server hands out then.
void RariDidCoreLink::ReleaseAddressCaches() {
    RecursiveLockGuard guard(lock_);
    ++lockDepth_;
    addressIndex_ = nullptr;
    addressView_ = nullptr;
    addressRecords_ = nullptr;
    --lockDepth_;
}

// Asked anew on each call and never cached, so the getters built on it follow the core's present
// server.
Onboard::IOnboardServer* RariDidCoreLink::GetOnboardServer() { return core_ ? core_->GetServer() : nullptr; }

// Gives each caller a handle of its own on the map that is open now. The result is null at the
// first missing step: no server, no engine, no open map, no database, or no memory for the handle.
std::unique_ptr<IServerObject> RariDidCoreLink::GetServerObject() {
    // The server's own engine: the core's handle is taken when the core opens, before the map
    // functionality has opened a map, and stays empty after that.
    Onboard::IOnboardServer* server = GetOnboardServer();
    if (server == nullptr) return nullptr;
    const RetrievalEnginePtr engine = server->GetRetrievalEngine();
    if (!engine || !engine->IsMapOpen()) return nullptr;
    const MapDatabasePtr database = engine->GetMapDatabase();
    if (!database) return nullptr;
    // The deleter does nothing by design: the database belongs to its own handle, not to this
    // shared_ptr. The copy of that handle captured in the deleter keeps the database referenced
    // for as long as the shared_ptr's control block exists. Without the capture, the reference
    // would end with this method.
    std::shared_ptr<MapDatabase> shared(database.Get(), [keep = database](MapDatabase*) {});
    return std::unique_ptr<IServerObject>(new (std::nothrow) MapRetrievalHandle(std::move(shared)));
}

quor::RefCntPtr<IAddressDatabase> RariDidCoreLink::GetAddressDatabase() {
    Onboard::IOnboardServer* server = GetOnboardServer();
    return server ? server->GetAddressDatabase() : nullptr;
}

RouterServicePtr RariDidCoreLink::GetRouterService() {
    Onboard::IOnboardServer* server = GetOnboardServer();
    return server ? server->GetRouter() : nullptr;
}

quor::IntfPtr<MapDrawer::IMapDrawer> RariDidCoreLink::GetMapDrawer() {
    if (core_ == nullptr) return nullptr;
    return quor::MakeIntfPtr<MapDrawer::IMapDrawer>(core_->GetMapDrawerRef());
}

IAudioPlayer* RariDidCoreLink::GetAudioPlayer() { return core_ ? core_->GetAudioPlayerObject() : nullptr; }

// Common path of GetAddressIndex and GetAddressView. An empty cache is filled by running fetch on
// the current database; a filled one is returned without touching the database. If there is no
// database, or fetch yields nothing, the cache stays empty and the next call tries again.
template <class Cached, class Fetch>
quor::RefCntPtr<Cached> RariDidCoreLink::CachedLookup(quor::RefCntPtr<Cached>& cache, Fetch fetch) {
    RecursiveLockGuard guard(lock_);
    ++lockDepth_;
    if (!cache) {
        if (const quor::RefCntPtr<IAddressDatabase> database = GetAddressDatabase()) {
            // release() gives up the creator's ownership, so that from here on the counted pointer
            // alone manages the object.
            cache = quor::RefCntPtr<Cached>(fetch(*database).release());
        }
    }
    // Copied while the lock is held, so the caller has a reference of its own even if another
    // thread empties the cache straight afterwards.
    quor::RefCntPtr<Cached> result = cache;
    --lockDepth_;
    return result;
}

quor::RefCntPtr<IAddressIndex> RariDidCoreLink::GetAddressIndex() {
    return CachedLookup(addressIndex_, [](IAddressDatabase& database) { return database.CreateAddressIndex(); });
}

quor::RefCntPtr<IAddressView> RariDidCoreLink::GetAddressView() {
    return CachedLookup(addressView_, [](IAddressDatabase& database) { return database.CreateAddressView(); });
}

// Unlike the index and view, the records come from a factory of the core and are built over this
// link as well as the database. The lock is recursive, so the factory may call the link's lookups
// on the same thread without blocking itself. The raw pointer returned stays owned by the link and
// is good only until the caches are released.
IRariDidCoreLink* RariDidCoreLink::GetAddressRecords() {
    RecursiveLockGuard guard(lock_);
    if (!addressRecords_ && core_ != nullptr && core_->Creators().addressRecords) {
        if (const quor::RefCntPtr<IAddressDatabase> database = GetAddressDatabase()) {
            addressRecords_ = core_->Creators().addressRecords(*this, database);
        }
    }
    return addressRecords_.get();
}

IAppFunctionality* RariDidCoreLink::GetAppFunctionality() { return core_ ? core_->GetAppObject() : nullptr; }

MapFunctionality* RariDidCoreLink::GetMapFunctionality() { return core_ ? core_->GetMapFunctionality() : nullptr; }

// With create false this only peeks and may return null; with create true the first call makes the
// receiver and later calls share it. LetGo drops it for good, as without a core none can be made.
// GetRdsTmcReceiver works the same way. Neither takes the lock.
quor::RefCntPtr<GpsTmcReceiver> RariDidCoreLink::GetGpsTmcReceiver(bool create) {
    if (!gpsTmcReceiver_ && create && core_ && core_->Creators().gpsTmcReceiver) {
        gpsTmcReceiver_ = core_->Creators().gpsTmcReceiver();
    }
    return gpsTmcReceiver_;
}

quor::RefCntPtr<RdsTmcReceiver> RariDidCoreLink::GetRdsTmcReceiver(bool create) {
    if (!rdsTmcReceiver_ && create && core_ && core_->Creators().rdsTmcReceiver) {
        rdsTmcReceiver_ = core_->Creators().rdsTmcReceiver();
    }
    return rdsTmcReceiver_;
}

// First half of a pair with MapChanged: this one leads to OnMapClosing, which suspends the
// components, and the other to OnMapOpened, which resumes them and calls back into
// ReleaseAddressCaches.
void RariDidCoreLink::MapAboutToChange() {
    if (core_) core_->OnMapClosing();
}

void RariDidCoreLink::MapChanged() {
    if (core_) core_->OnMapOpened();
}

std::wstring RariDidCoreLink::GetDataPath() { return GetProgramFolder(); }

// Nothing is kept here: each call runs the factory again, and the caller shares ownership of the
// result.
std::shared_ptr<MapAddressDatabase> RariDidCoreLink::CreateAddressDatabase(const FileCachePtr& cache) {
    if (core_ == nullptr || !core_->Creators().addressDatabase) return nullptr;
    return core_->Creators().addressDatabase(core_->GetMapDrawerRef(), cache);
}

std::shared_ptr<PoiCategoryTable> RariDidCoreLink::CreatePoiCategoryTable() {
    if (core_ == nullptr || !core_->Creators().poiCategoryTable) return nullptr;
    return core_->Creators().poiCategoryTable(core_->GetLinkHandle());
}

ITargetRouter* RariDidCoreLink::GetRouter() {
    RouterServicePtr service = GetRouterService();
    if (!service) return nullptr;
    // The adapter is tied to one service, so it is replaced once the server hands out a different
    // one. A pointer returned earlier is then invalid, which is why callers should ask again
    // instead of storing it. If the allocation fails, router_ is empty and the next call retries.
    if (!router_ || router_->Service() != service.Get()) {
        router_.reset(new (std::nothrow) TargetRouterAdapter(std::move(service)));
    }
    return router_.get();
}

IGPSManager* RariDidCoreLink::GetGPSManager() { return core_ ? core_->GetGPSManager() : nullptr; }

// The parser comes with the search services, registered from above; made once per core.
IResultChainParser* RariDidCoreLink::GetResultParser() {
    RecursiveLockGuard guard(lock_);
    // Made under the lock so that two threads asking at once cannot create two parsers.
    // ReleaseAddressCaches leaves it alone, so the pointer stays valid across a map change.
    if (!resultParser_ && core_ != nullptr && core_->Creators().resultParser) {
        resultParser_ = core_->Creators().resultParser();
    }
    return resultParser_.get();
}

ITargetStoragePtr RariDidCoreLink::CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) {
    return core_ ? core_->CreateTargetStorage(filePath, archivePath) : nullptr;
}

IRouteManagerPtr RariDidCoreLink::CreateRouteManager() { return core_ ? core_->CreateRouteManager() : nullptr; }

// Asks the routing part directly, so no routing part simply means no active route.
bool RariDidCoreLink::IsRouteActive() {
    RoutingPart* routing = core_ ? core_->GetRoutingPart() : nullptr;
    return routing != nullptr && routing->Routing().IsRouteActive();
}

ITMCManager* RariDidCoreLink::GetTMCManager() { return core_ ? core_->GetTMCManager() : nullptr; }

IMapControl* RariDidCoreLink::GetMapControl() {
    MapControlPart* control = core_ ? core_->GetMapControlPart() : nullptr;
    return control ? &control->Control() : nullptr;
}

// The map data carry no speed limits that the core could look up.
bool RariDidCoreLink::GetSpeedLimitData(int32_t, SpeedLimitData&) { return false; }

std::wstring RariDidCoreLink::GetIniPath() { return core_ ? core_->GetIniPath() : std::wstring(); }

ITMCManager* RariDidCoreLink::GetTMCManager(bool create) {
    if (core_ == nullptr) return nullptr;
    // The result of the creating call is ignored; the plain getter below gives the answer in both
    // cases, null included.
    if (create) (void)core_->GetTMCManager(true);
    return core_->GetTMCManager();
}

IPositioningServicePtr RariDidCoreLink::GetPositioningService() {
    Onboard::IOnboardServer* server = GetOnboardServer();
    return server ? server->GetPositioningService() : nullptr;
}

IPositioningService::PositionListeners* RariDidCoreLink::GetServerPositionListeners() {
    Onboard::IOnboardServer* server = GetOnboardServer();
    return server ? &server->PositionListeners() : nullptr;
}

std::wstring RariDidCoreLink::GetProgramFolder() const {
    IAppFunctionality* app = core_ ? core_->GetAppObject() : nullptr;
    return app ? app->GetProgramDirectory() : std::wstring();
}

quor::RefCntPtr<TmcMessageService> RariDidCoreLink::GetTrafficService() {
    Onboard::IOnboardServer* server = GetOnboardServer();
    return server ? server->GetTmcMessageService() : nullptr;
}

// True says only that a manager exists and was asked, not that the position is a valid fix. On
// false, out is left as it was.
bool RariDidCoreLink::GetGpsPosition(PositionInfo& out) {
    IGPSManager* manager = GetGPSManager();
    if (manager == nullptr) return false;
    manager->GetCurrentPosition(out);
    return true;
}

// The onboard server hands out no element query of its own.
IElementSearchMap* RariDidCoreLink::GetElementQuery() { return nullptr; }

// The search result is handed on unchecked, so an empty one reaches SetSearchResult too. Null is
// returned when the core gives no target.
ITargetPtr RariDidCoreLink::MakeTarget(const GeoResultPtr& result) {
    ITargetPtr target = core_ ? core_->CreateTarget() : nullptr;
    if (target) target->SetSearchResult(result);
    return target;
}

// Declaration order matters: element is released before map, the handle it was obtained from. On
// false, out is not written.
bool RariDidCoreLink::GetElementBounds(int32_t elementId, GeoRect& out) {
    const std::unique_ptr<IServerObject> map = GetServerObject();
    const IMapElementPtr element = map ? map->GetElement(elementId) : nullptr;
    if (!element) return false;
    out = element->GetBounds();
    return true;
}

// Result objects belong to the search services.
std::shared_ptr<IResultObject> RariDidCoreLink::FindObjectOfElement(int32_t) { return nullptr; }

// The traffic manager's recalculation: the routing component holds the plan and the route.
void RariDidCoreLink::RecalculateForTraffic(IRouteCalculationDrawer* drawer) {
    // Needs an open core, not just a present one, so a request during closing is dropped.
    RoutingPart* routing = core_ && core_->IsOpen() ? core_->GetRoutingPart() : nullptr;
    if (routing != nullptr) routing->RecalculateForTraffic(drawer);
}

// Relies on the program folder ending in a separator: "X\" becomes "X\tmc\". An unknown folder
// stays empty, since appending to it would give a relative path.
std::wstring RariDidCoreLink::GetProgramTmcFolder() {
    const std::wstring folder = GetProgramFolder();
    return folder.empty() ? folder : folder + L"tmc\\";
}

// The factory entry is optional; 0 is the answer when it or the core is absent.
unsigned RariDidCoreLink::GetDeviceType() {
    return core_ && core_->Creators().deviceType ? core_->Creators().deviceType() : 0;
}

std::wstring RariDidCoreLink::GetMapDataPath() {
    MapFunctionality* map = IsCoreOpen() ? core_->GetMapFunctionality() : nullptr;
    return map ? std::wstring(map->DataPaths().GetMapPath()) : std::wstring();
}

// The map data sets state no flags of their own yet.
uint32_t RariDidCoreLink::GetDataSetFlags() { return 0; }
