#pragma once
// Calculates routes on the road graph of the opened map: opens the map and its road graph,
// turns destinations into locations, holds the routing options and the block sets, runs the
// route calculation core one section at a time, maps its codes to result statuses and wraps
// a found route in a route-item iterator.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/location/AddressPosition.h"
#include "engine/routing/location/Forward.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/BlockSet.h"
#include "engine/routing/service/IRouteCalculationCore.h"
#include "engine/routing/service/IRouterRoadGraph.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class ICalculationProgress;
class ILinkIdIterator;
class SfsArchiveMount;
struct PositionInfo;
struct RouteStatusMapping;

class RouterService;
using RouterServicePtr = quor::RefCntPtr<RouterService>;

class RouterService {
public:
    // What the service builds on; the defaults are the real core and the map's road graph.
    struct Parts {
        // A new calculation object; empty when memory ran out.
        std::function<RouteCalculationPtr()> createCalculation;
        // Null when the path names no road graph or loading failed.
        std::function<std::shared_ptr<IRouterRoadGraph>(const std::wstring& path)> loadRoadGraph;
    };
    static Parts DefaultParts();

    RouterService(MapDatabasePtr engine, Parts parts);
    virtual ~RouterService();
    RouterService(const RouterService&) = delete;
    RouterService& operator=(const RouterService&) = delete;

    virtual const wchar_t* GetVersion() const { return L"6.2.22"; }
    virtual const IErrorInfo* GetErrorInfo() const;
    [[nodiscard]] virtual bool OpenMap(const wchar_t* path);
    virtual bool IsMapOpen() const { return open_; }
    virtual void CloseMap();
    virtual RouteResult& CalculateFromPosition(RouteResult& out, const PositionInfo* start,
                                               ILocationPartPtr destination, uint8_t reroute,
                                               ICalculationProgress* observer, int referenceSeconds, int kind,
                                               uint8_t compare);
    virtual RouteResult& CalculateThroughTargets(RouteResult& out, std::vector<ILocationPartPtr> locations,
                                                 int* legIndex, ICalculationProgress* observer,
                                                 uint8_t firstLegTraffic);
    virtual std::list<RouteResult>& CalculateLegs(std::list<RouteResult>& out, std::vector<ILocationPartPtr> locations,
                                                  ICalculationProgress* observer);
    virtual RouteResult& CalculateBetween(RouteResult& out, ILocationPartPtr start, ILocationPartPtr destination,
                                          ICalculationProgress* observer);
    virtual ILocationPartPtr& CreateLocationForObject(ILocationPartPtr& out, AddressPositionPtr object);
    virtual ILocationPartPtr& CreateLocationOnObject(ILocationPartPtr& out, IAddressSourcePtr object,
                                                     const HouseNumberKey* parameters);
    virtual ILocationPartPtr& CreateLocationFromLinks(ILocationPartPtr& out, std::unique_ptr<ILinkIdIterator> links);
    virtual ILocationPartPtr& CreateLocationAtPoint(ILocationPartPtr& out, const GeoPoint* point,
                                                    const int32_t* linkId);
    virtual ILocationPartPtr& CreateLocationForId(ILocationPartPtr& out, const int32_t* linkId);
    virtual void SetOptions(const RoutingOptions* options);
    virtual const RoutingOptions* GetOptions() const { return &options_; }
    [[nodiscard]] virtual bool AddPermanentBlockSet(const std::vector<BlockCode>* codes, int value);
    [[nodiscard]] virtual bool AddBlockSet(const std::vector<BlockCode>* codes, int value);
    [[nodiscard]] virtual bool RemoveBlockSet(const std::vector<BlockCode>* codes);
    virtual int32_t& GetLinkAttributes(int32_t& out, int32_t linkId);
    virtual std::shared_ptr<IRouterRoadGraph>& GetRoadGraph(std::shared_ptr<IRouterRoadGraph>& out) const;
    virtual const wchar_t* GetBuildText() const { return L""; }

    // Block-set entries in the order they were added.
    const std::list<BlockSet>& BlockSets() const { return blockSets_; }
    const std::wstring& GetMapPath() const { return mapPath_; }

protected:
    // The start of a calculation from a position (a location of the vehicle kind).
    virtual ILocationPartPtr CreateLocationFromPosition(const PositionInfo& position);
    // An element of the map; null when there is none or no map.
    virtual IMapElementPtr GetMapElement(int32_t id);

private:
    // A core code as a result status, with the error recorded for the calling thread.
    static int MapCoreCode(int code);
    RouteResult CalculateSection(const RouteCalculationPtr& calculation, const LinkPosition& startCandidate,
                                 const ILocationPartPtr& start, const LinkPosition& destinationCandidate,
                                 const ILocationPartPtr& destination, RouteRequest request,
                                 ICalculationProgress* observer);
    void TransferOptions(IRouteCalculationCore& core) const;
    RouteCalculationPtr NewCalculation() const;
    void CloseRouteLog();
    void OpenRouteLog();

    // Block sets.
    bool BuildBlockRecords(const std::vector<BlockCode>* codes, std::vector<BlockRecord>& records,
                           int32_t& mixedEnds);
    bool AddBlockSet(const std::vector<BlockCode>* codes, int value, bool permanent);
    // The entries of blockSets_ by a hash of their records, so that finding one does not walk the list.
    using BlockIndex = std::unordered_multimap<uint64_t, std::list<BlockSet>::iterator>;
    // The index entry of the set with the same records and ends, or the index's end; call under lock_.
    BlockIndex::iterator FindBlockSet(const std::vector<BlockRecord>& records, int32_t mixedEnds, uint64_t hash);

    // Through targets.
    class TargetPass;

    std::unique_ptr<IServerObject> NewHandle() const;

    MapDatabasePtr engine_;
    Parts parts_;
    std::shared_ptr<IRouterRoadGraph> roadGraph_;
    RouteCalculationPtr positionCalculation_;
    quor::RefCntPtr<SfsArchiveMount> mount_;
    std::FILE* routeLog_ = nullptr;
    bool routeLogFlag_ = false;
    std::wstring mapPath_;
    RoutingOptions options_ = RoutingOptions::RouterDefaults();
    RecursiveLock lock_;
    std::list<BlockSet> blockSets_;
    BlockIndex blockIndex_;
    bool open_ = false;
};

// The service with the real core and road graph behind it; empty when memory ran out.
RouterServicePtr& CreateRouterService(RouterServicePtr& out, const MapDatabasePtr& engine);
