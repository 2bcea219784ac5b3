/*
 * Joins the subsystems' link interfaces in a single class over RariDidCoreImpl, and defines the
 * facade's LinkAs, which hands that object out as one of those interfaces. A request comes in
 * through a base interface and is answered from core_ or from an object kept in a member. Because
 * core_ is a plain pointer, LetGo has to run before the facade is destroyed if the link may still
 * be called afterwards.
 */
#pragma once
// The navigation core's service link: the one object that every component holds to reach
// the core. It implements the link of each subsystem; every answer that goes through the
// facade is empty once the facade has let go of it. Only the two cached address-database
// objects are guarded; the rest reads the facade's members as they are.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/guidance/speech/SpeechCoreLink.h"
#include "engine/mapdb/functionality/MapCoreLink.h"
#include "engine/positioning/manager/GpsCoreLink.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/render/schematic/IViewDrawerCore.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/manager/TmcCoreLink.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/core/RariDidCoreImpl.h"

// Only declared here, as router_ merely points to it. The constructor and destructor must
// therefore stay in the .cpp file, where the class is complete; defining them inline would make
// each includer need the full type.
class TargetRouterAdapter;

// Pointers returned raw are not owned by the caller. Those to objects kept here, such as the
// router or the address records, end when the link replaces or drops the object; the counted and
// shared pointers returned by other methods keep their objects alive on their own.
class RariDidCoreLink final : public IRariDidServiceLink,
                              public MapCoreLink,
                              public RoutePlanCoreLink,
                              public RoutingCoreLink,
                              public GpsCoreLink,
                              public IMapControlCore,
                              public TmcCoreLink,
                              public SpeechCoreLink,
                              public IViewDrawerCore {
public:
    explicit RariDidCoreLink(RariDidCoreImpl* core);
    ~RariDidCoreLink() override;
    // A copy would hold its own core_, which the facade's LetGo could not clear, and would be left
    // pointing at a destroyed core.
    RariDidCoreLink(const RariDidCoreLink&) = delete;
    RariDidCoreLink& operator=(const RariDidCoreLink&) = delete;

    // The facade is going: every answer through it becomes empty, the receivers go.
    void LetGo();

    // The service link.
    bool IsCoreOpen() const override;
    // Empties the index, view and records together, so that no two of them stem from different
    // databases after a map change.
    void ReleaseAddressCaches() override;
    std::unique_ptr<IServerObject> GetServerObject() override;
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override;
    Onboard::IOnboardServer* GetOnboardServer() override;
    RouterServicePtr GetRouterService() override;
    quor::IntfPtr<MapDrawer::IMapDrawer> GetMapDrawer() override;
    IAudioPlayer* GetAudioPlayer() override;
    quor::RefCntPtr<IAddressIndex> GetAddressIndex() override;
    quor::RefCntPtr<IAddressView> GetAddressView() override;
    // Null after LetGo, so a caller must check it on each use instead of remembering the pointer.
    RariDidCoreImpl* GetCore() override { return core_; }
    IAppFunctionality* GetAppFunctionality() override;
    MapFunctionality* GetMapFunctionality() override;
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver(bool create) override;
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver(bool create) override;
    IRariDidCoreLink* GetAddressRecords() override;

    // The map functionality's.
    void MapAboutToChange() override;
    void MapChanged() override;
    std::wstring GetDataPath() override;
    std::shared_ptr<MapAddressDatabase> CreateAddressDatabase(const FileCachePtr& cache) override;
    std::shared_ptr<PoiCategoryTable> CreatePoiCategoryTable() override;

    // Targets, plans and routing.
    ITargetRouter* GetRouter() override;
    IGPSManager* GetGPSManager() override;
    IResultChainParser* GetResultParser() override;
    ITargetStoragePtr CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) override;
    IRouteManagerPtr CreateRouteManager() override;
    bool IsRouteActive() override;
    // Takes what the core already has; the overload with create set first asks the core for a
    // manager.
    ITMCManager* GetTMCManager() override;
    IMapControl* GetMapControl() override;
    // Returns false for each link id and leaves out untouched, hence the result must be checked
    // before out is read.
    [[nodiscard]] bool GetSpeedLimitData(int32_t linkId, SpeedLimitData& out) override;

    // Positioning.
    std::wstring GetIniPath() override;
    ITMCManager* GetTMCManager(bool create) override;
    // Asks with create set, so a positioning component may bring the receiver into being, whereas
    // the overload with the flag can just look.
    quor::RefCntPtr<GpsTmcReceiver> GetGpsTmcReceiver() override { return GetGpsTmcReceiver(true); }
    IPositioningServicePtr GetPositioningService() override;
    IPositioningService::PositionListeners* GetServerPositionListeners() override;
    std::wstring GetProgramFolder() const override;

    // The map control's.
    quor::RefCntPtr<TmcMessageService> GetTrafficService() override;
    bool GetGpsPosition(PositionInfo& out) override;
    IElementSearchMap* GetElementQuery() override;
    ITargetPtr MakeTarget(const GeoResultPtr& result) override;
    bool GetElementBounds(int32_t elementId, GeoRect& out) override;
    std::shared_ptr<IResultObject> FindObjectOfElement(int32_t elementId) override;

    // Traffic.
    quor::RefCntPtr<RdsTmcReceiver> GetRdsTmcReceiver() override { return GetRdsTmcReceiver(true); }
    void RecalculateForTraffic(IRouteCalculationDrawer* drawer) override;
    std::wstring GetProgramTmcFolder() override;
    unsigned GetDeviceType() override;

    // The guidance view drawers'.
    std::wstring GetMapDataPath() override;
    uint32_t GetDataSetFlags() override;

private:
    // Defined in the .cpp file without explicit instantiation, which works because only the
    // getters there use it.
    template <class Cached, class Fetch>
    quor::RefCntPtr<Cached> CachedLookup(quor::RefCntPtr<Cached>& cache, Fetch fetch);

    // Not owned. Null marks a link that has been let go, and it is never set again.
    RariDidCoreImpl* core_;
    quor::RefCntPtr<GpsTmcReceiver> gpsTmcReceiver_;
    quor::RefCntPtr<RdsTmcReceiver> rdsTmcReceiver_;
    // Changed only while lock_ is held, so a plain integer is enough. It rises in CachedLookup and
    // ReleaseAddressCaches; GetAddressRecords and GetResultParser take the lock without counting.
    int32_t lockDepth_ = 0;
    // Guards the index, view and records, and also the making of resultParser_. It is declared
    // before them, so it is destroyed after them. core_, router_ and the receivers are outside its
    // protection.
    RecursiveLock lock_;
    quor::RefCntPtr<IAddressIndex> addressIndex_;
    quor::RefCntPtr<IAddressView> addressView_;
    // Shared with whatever the factory may keep, but handed to callers as a raw pointer. It is
    // built over this link, so it is emptied first in the destructor.
    std::shared_ptr<IRariDidCoreLink> addressRecords_;
    std::unique_ptr<TargetRouterAdapter> router_;
    std::unique_ptr<IResultChainParser> resultParser_;
};

// Defined here and not with the facade, because the conversion to a base interface needs
// RariDidCoreLink to be complete. Code that calls LinkAs has to include this header.
template <class Interface>
quor::IntfPtr<Interface> RariDidCoreImpl::LinkAs() const {
    return quor::MakeIntfPtr<Interface>(coreLink_);
}
