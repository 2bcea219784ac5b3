#pragma once
// How the navigation core makes its components. The defaults build the engine's own
// classes; the components above the core (address search, audio player, logbook, POI
// warner, POI category table) come from creators that their subsystems register at
// start-up, and are missing until then. A creator answers null when it cannot make its
// object; the core then stores nothing and wires nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/mapdb/Forward.h"
#include "engine/routing/server/IDatasets.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"

class AppPart;
class GpsCoreLink;
class GpsTmcReceiver;
class IAddressDatabase;
class IAddressSearch;
class IAudioPlayer;
class IGPSManager;
class IJunctionViewDrawer;
class ILogFacility;
class IMapControlCore;
class IPOIWarner;
class IRariDidCoreLink;
class IRariDidServiceLink;
class IResultChainParser;
class ISchematicViewDrawer;
class ITMCManager;
class MapAddressDatabase;
class MapControlPart;
class PoiCategoryTable;
class RdsTmcReceiver;
class RoutingPart;
class TmcCoreLink;
namespace MapDrawer {
class IMapDrawer;
}
namespace Onboard {
class IOnboardServer;
}

struct CoreCreators {
    using Link = quor::IntfPtr<IRariDidCoreLink>;
    using DrawerRef = quor::RefCntPtr<MapDrawer::IMapDrawer>;

    std::function<DrawerRef(const FileCachePtr& cache)> mapDrawer;
    std::function<quor::RefCntPtr<Onboard::IOnboardServer>(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer,
                                                            const IDatasetsPtr& datasets)>
        onboardServer;
    std::function<quor::RefCntPtr<AppPart>(const Link& link)> appFunctionality;
    std::function<quor::RefCntPtr<IGPSManager>(const quor::IntfPtr<GpsCoreLink>& link)> gpsManager;
    std::function<quor::RefCntPtr<ITMCManager>(const quor::IntfPtr<TmcCoreLink>& link, const std::wstring& iniPath)>
        tmcManager;
    std::function<quor::RefCntPtr<RoutingPart>(const Link& link)> routing;
    std::function<quor::RefCntPtr<MapControlPart>(const quor::IntfPtr<IMapControlCore>& link, const DrawerRef& drawer)>
        mapControl;
    std::function<quor::IntfPtr<ISchematicViewDrawer>(const Link& link)> schematicViewDrawer;
    std::function<quor::IntfPtr<IJunctionViewDrawer>(const Link& link)> junctionViewDrawer;
    std::function<quor::RefCntPtr<GpsTmcReceiver>()> gpsTmcReceiver;
    std::function<quor::RefCntPtr<RdsTmcReceiver>()> rdsTmcReceiver;
    // 1: the combined GPS and TMC receiver is built in.
    std::function<unsigned()> deviceType;

    // Registered from above.
    std::function<quor::RefCntPtr<IAddressSearch>()> addressSearch;
    std::function<quor::RefCntPtr<IAudioPlayer>(const Link& link)> audioPlayer;
    std::function<quor::RefCntPtr<ILogFacility>(const Link& link)> logFacility;
    std::function<quor::RefCntPtr<IPOIWarner>(const Link& link)> poiWarner;
    std::function<std::shared_ptr<PoiCategoryTable>(const Link& link)> poiCategoryTable;
    // The address database over the map drawer; without one the drawer itself when it is one.
    std::function<std::shared_ptr<MapAddressDatabase>(const DrawerRef& drawer, const FileCachePtr& cache)>
        addressDatabase;
    // The record link of the search services over the open map's address database; the
    // service link it is made for outlives it.
    std::function<std::shared_ptr<IRariDidCoreLink>(IRariDidServiceLink& link,
                                                    const quor::RefCntPtr<IAddressDatabase>& database)>
        addressRecords;
    // Reads stored targets' result chains back; one per core.
    std::function<std::unique_ptr<IResultChainParser>()> resultParser;
};

// The engine's classes; nothing for the creators registered from above.
CoreCreators DefaultCoreCreators();

// The creators that a facade constructed from now on uses (the defaults until set).
CoreCreators GetCoreCreators();
void SetCoreCreators(const CoreCreators& creators);

void SetAddressSearchCreator(std::function<quor::RefCntPtr<IAddressSearch>()> creator);
void SetAudioPlayerCreator(std::function<quor::RefCntPtr<IAudioPlayer>(const CoreCreators::Link&)> creator);
void SetLogFacilityCreator(std::function<quor::RefCntPtr<ILogFacility>(const CoreCreators::Link&)> creator);
void SetPOIWarnerCreator(std::function<quor::RefCntPtr<IPOIWarner>(const CoreCreators::Link&)> creator);
void SetPoiCategoryTableCreator(
    std::function<std::shared_ptr<PoiCategoryTable>(const CoreCreators::Link&)> creator);
void SetAddressRecordsCreator(decltype(CoreCreators::addressRecords) creator);
void SetResultParserCreator(decltype(CoreCreators::resultParser) creator);
