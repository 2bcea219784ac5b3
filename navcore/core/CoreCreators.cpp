/*
 * Wraps the engine's routing, map control and application objects in the part interfaces, and
 * keeps one table of functions that create the core's components. DefaultCoreCreators fills in the
 * creators for the engine's own classes and leaves entries such as the audio player and the
 * address search to the setters. The table is built on first use, and the getter and the setters
 * reach it under one lock. GetCoreCreators hands out a copy, so a later setter call does not
 * change a table fetched earlier.
 */
#include "navcore/core/CoreCreators.h"

#include <mutex>
#include <new>
#include <utility>

#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/functionality/MapAddressDatabase.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/positioning/manager/GPSManagerImpl.h"
#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/map/IRenderMap.h"
#include "engine/render/map/RenderMapDrawer.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/render/overlays/MapOverlayFactory.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/device/RdsTmcReceiver.h"
#include "engine/tmc/manager/TMCManagerImpl.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "navcore/core/CoreParts.h"

namespace {

// Holds the routing engine by value, so the reference from Routing is valid only while this part
// lives.
class EngineRouting final : public RoutingPart {
public:
    explicit EngineRouting(const CoreCreators::Link& link) : routing_(link) {}
    IRouting& Routing() override { return routing_; }
    void ResetRoutePlan() override { routing_.ResetRoutePlan(); }
    EventSource<bool>& RouteCalculated() override { return routing_.RouteCalculated(); }
    EventSource<bool>& DestinationReached() override { return routing_.DestinationReached(); }
    EventSource<>& RouteChanged() override { return routing_.RouteChanged(); }
    void RecalculateForTraffic(IRouteCalculationDrawer* drawer) override { routing_.RecalculateForTraffic(drawer); }

private:
    RoutingImpl routing_;
};

// The render map of the drawer: the drawer itself, or the one an overmap drawer stands in
// front of.
IRenderMap* RenderMapIn(const CoreCreators::DrawerRef& drawer) {
    if (auto* map = dynamic_cast<IRenderMap*>(drawer.Get())) return map;
    // Only one overmap layer is looked through. A null drawer, or one with no render map in either
    // place, gives null.
    auto* overmaps = dynamic_cast<OvermapDrawer*>(drawer.Get());
    return overmaps != nullptr ? dynamic_cast<IRenderMap*>(overmaps->GetInner()) : nullptr;
}

// The map control draws through the map drawer when the drawer is a render map.
class DrawerRenderMapHolder final : public quor::IntfHolder<IRenderMap> {
public:
    // The base gets a bare pointer into the drawer, and drawer_ keeps that drawer alive as long as
    // the holder. The base is built before drawer_, so the map has to be looked up from the
    // parameter.
    explicit DrawerRenderMapHolder(const CoreCreators::DrawerRef& drawer)
        : quor::IntfHolder<IRenderMap>(RenderMapIn(drawer)), drawer_(drawer) {}
    std::unique_ptr<quor::IntfHolder<IRenderMap>> Clone() const override {
        // The clone looks the map up again and holds its own reference to the drawer, so it does
        // not depend on this holder. It is null when memory runs out.
        return std::unique_ptr<quor::IntfHolder<IRenderMap>>(new (std::nothrow) DrawerRenderMapHolder(drawer_));
    }

private:
    CoreCreators::DrawerRef drawer_;
};

class EngineMapControl final : public MapControlPart {
public:
    EngineMapControl(const quor::IntfPtr<IMapControlCore>& link, const CoreCreators::DrawerRef& drawer)
        : control_(link, RenderMapOf(drawer), std::make_shared<MapOverlayFactory>()) {}
    IMapControl& Control() override { return control_; }
    void OnPosition(const PositionInfo& record) override { control_.OnPosition(record); }
    void OnRouteAvailable(bool available) override { control_.OnRouteAvailable(available); }
    void OnRouteChanged() override { control_.OnRouteChanged(); }
    void OnMapClosing() override { control_.OnMapClosing(); }
    void OnMapReopened() override { control_.OnMapReopened(); }
    void SetLandmarkFile(const std::wstring& path) override { control_.SetLandmarkFile(path); }

private:
    // Runs while control_ is still being initialised, so it must not touch any member; being
    // static ensures that.
    static quor::IntfPtr<IRenderMap> RenderMapOf(const CoreCreators::DrawerRef& drawer) {
        // A drawer without a render map gives a null pointer here instead of a holder that wraps
        // null.
        if (RenderMapIn(drawer) == nullptr) return nullptr;
        return quor::IntfPtr<IRenderMap>(
            std::unique_ptr<quor::IntfHolder<IRenderMap>>(new (std::nothrow) DrawerRenderMapHolder(drawer)));
    }

    MapControlImpl control_;
};

class EngineApp final : public AppPart {
public:
    explicit EngineApp(const CoreCreators::Link& link) : app_(link) {}
    IAppFunctionality& App() override { return app_; }
    void OnCoreOpened() override { app_.OnCoreOpened(); }
    void SetApplicationDirectory(const std::wstring& directory) override {
        // An empty directory leaves the setting in app_ as it is.
        if (!directory.empty()) app_.SetProgramDirectory(directory);
    }

private:
    AppFunctionality app_;
};

// Gives a null pointer when the object's memory cannot be had. The nothrow form covers only that
// allocation: an exception from the constructor of Made still reaches the caller.
template <class Made, class Base, class... Args>
quor::RefCntPtr<Base> Make(Args&&... args) {
    return quor::RefCntPtr<Base>(new (std::nothrow) Made(std::forward<Args>(args)...));
}

std::mutex& CreatorsLock() {
    // A local static is initialised on the first call, even when several threads arrive together,
    // so the lock is also ready for callers that run during static initialisation.
    static std::mutex lock;
    return lock;
}

// Returns the live table, so the caller must hold CreatorsLock as long as it uses the reference.
// The defaults go in on the first call, even when that comes from a setter, and so cannot
// overwrite an entry set earlier.
CoreCreators& Registered() {
    static CoreCreators creators = DefaultCoreCreators();
    return creators;
}

}  // namespace

CoreCreators DefaultCoreCreators() {
    CoreCreators c;
    // The overmaps lie over the renderer's map; the map control draws the renderer's.
    c.mapDrawer = [](const FileCachePtr& cache) {
        return OvermapDrawer::CreateOver(CreateRenderMapDrawer(cache));
    };
    c.onboardServer = [](const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer, const IDatasetsPtr& datasets) {
        return CreateIOnboardServer(drawer, datasets);
    };
    c.appFunctionality = [](const CoreCreators::Link& link) { return Make<EngineApp, AppPart>(link); };
    // Both managers convert directly to the interface the core wants, so unlike routing and the
    // map control they need no wrapper class.
    c.gpsManager = [](const quor::IntfPtr<GpsCoreLink>& link) { return Make<GPSManagerImpl, IGPSManager>(link); };
    c.tmcManager = [](const quor::IntfPtr<TmcCoreLink>& link, const std::wstring& iniPath) {
        return Make<TMCManagerImpl, ITMCManager>(link, iniPath);
    };
    c.routing = [](const CoreCreators::Link& link) { return Make<EngineRouting, RoutingPart>(link); };
    c.mapControl = [](const quor::IntfPtr<IMapControlCore>& link, const CoreCreators::DrawerRef& drawer) {
        return Make<EngineMapControl, MapControlPart>(link, drawer);
    };
    c.schematicViewDrawer = [](const CoreCreators::Link& link) { return CreateSchematicViewDrawer(link); };
    c.junctionViewDrawer = [](const CoreCreators::Link& link) { return CreateJunctionViewDrawer(link); };
    c.gpsTmcReceiver = [] { return Make<GpsTmcReceiver, GpsTmcReceiver>(); };
    c.rdsTmcReceiver = [] { return Make<RdsTmcReceiver, RdsTmcReceiver>(); };
    c.deviceType = [] { return ::GetDeviceType(); };
    c.addressDatabase = [](const CoreCreators::DrawerRef& drawer, const FileCachePtr&) {
        // The address database is the drawer object itself seen through another type, so the file
        // cache is not used. A drawer of another kind gives an empty pointer.
        auto* database = dynamic_cast<MapAddressDatabase*>(drawer.Get());
        if (database == nullptr) return std::shared_ptr<MapAddressDatabase>();
        // The deleter destroys nothing, because the database belongs to the drawer. Its captured
        // reference keeps the drawer alive until the last copy of this pointer is gone.
        return std::shared_ptr<MapAddressDatabase>(database, [keep = drawer](MapAddressDatabase*) {});
    };
    return c;
}

CoreCreators GetCoreCreators() {
    std::lock_guard guard(CreatorsLock());
    // The copy is complete before the guard lets go. Creators called from it run without the lock,
    // so one of them may itself call a setter; under this non-recursive mutex that would otherwise
    // block.
    return Registered();
}

void SetCoreCreators(const CoreCreators& creators) {
    std::lock_guard guard(CreatorsLock());
    // Replaces every entry, so one that is empty in the new table also removes a creator
    // registered earlier through a setter below.
    Registered() = creators;
}

void SetAddressSearchCreator(std::function<quor::RefCntPtr<IAddressSearch>()> creator) {
    std::lock_guard guard(CreatorsLock());
    // Changes this entry alone and leaves the others; an empty function clears it. The setters
    // below work the same way.
    Registered().addressSearch = std::move(creator);
}

void SetAudioPlayerCreator(std::function<quor::RefCntPtr<IAudioPlayer>(const CoreCreators::Link&)> creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().audioPlayer = std::move(creator);
}

void SetLogFacilityCreator(std::function<quor::RefCntPtr<ILogFacility>(const CoreCreators::Link&)> creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().logFacility = std::move(creator);
}

void SetPOIWarnerCreator(std::function<quor::RefCntPtr<IPOIWarner>(const CoreCreators::Link&)> creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().poiWarner = std::move(creator);
}

void SetPoiCategoryTableCreator(
    std::function<std::shared_ptr<PoiCategoryTable>(const CoreCreators::Link&)> creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().poiCategoryTable = std::move(creator);
}

// The parameter takes its type from the table's member, so the signature is written in one place
// and a change there carries over to this setter.
void SetAddressRecordsCreator(decltype(CoreCreators::addressRecords) creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().addressRecords = std::move(creator);
}

void SetResultParserCreator(decltype(CoreCreators::resultParser) creator) {
    std::lock_guard guard(CreatorsLock());
    Registered().resultParser = std::move(creator);
}
