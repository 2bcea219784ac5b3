#pragma once
// The navigation engine's entry: creates and hands out the engine services, opens and
// closes the map, runs route calculations and reports to its listeners through seven event
// channels. Each channel holds a notify lock for a whole notification, so a listener may
// remove itself while it is called.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/addressdb/database/IVersionInfo.h"
#include "engine/mapdb/advice/Forward.h"
#include "engine/mapdb/functionality/IOnboardServer.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/position/IPositioningService.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/server/IDatasets.h"
#include "engine/routing/service/Forward.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"

class IAddressDatabase;
class IRouteIterator;
class RouteResult;
class TmcComponent;
class TmcMessageService;
namespace MapDrawer {
class IMapDrawer;
}

namespace Onboard {

class IOnboardServer : public ::IOnboardServer, public IVersionInfo {
public:
    using AdviceEvents = EventSource<std::shared_ptr<IAdviceList>>;
    using PositionEvents = EventSource<const PositionInfo&>;
    using RecalculationStartedEvents = EventSource<int>;
    using RecalculationFinishedEvents = EventSource<>;
    // (result, isFinal): false only for the preliminary route of a background calculation.
    using RouteResultEvents = EventSource<const RouteResult*, bool>;
    // A traffic message identifier.
    using TrafficEvents = EventSource<int32_t>;
    // (remaining route, position): where on the route the vehicle is.
    using RouteProgressEvents = EventSource<quor::RefCntPtr<IRouteIterator>, const PositionInfo*>;

    IOnboardServer() = default;
    ~IOnboardServer() override = default;
    IOnboardServer(const IOnboardServer&) = delete;
    IOnboardServer& operator=(const IOnboardServer&) = delete;

    // Also inherited: GetVersion, GetErrorInfo, OpenMap, CloseMap, GetRetrievalEngine, GetMapList.
    virtual bool IsMapOpen() = 0;
    virtual void* Reserved6() = 0;
    virtual quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() = 0;
    // Opens the router's road data first when a map is open.
    virtual quor::RefCntPtr<RouterService> GetRouter() = 0;
    virtual IPositioningServicePtr GetPositioningService() = 0;
    virtual quor::RefCntPtr<TmcMessageService> GetTmcMessageService() = 0;
    // The advices of the remaining route at the current position; null without a route.
    virtual std::shared_ptr<IAdviceList> GetCurrentAdvices() = 0;
    // Replay and live exclude each other: asking for one stops and releases the other.
    virtual quor::RefCntPtr<TmcComponent> GetTmcReplayComponent() = 0;
    virtual quor::RefCntPtr<TmcComponent> GetTmcLiveComponent() = 0;
    virtual quor::RefCntPtr<TmcComponent> GetTmcAuxComponent() = 0;
    virtual std::vector<RouteBlockEntry> BlockRouteAhead(int32_t metres, ICalculationProgress* observer,
                                                         bool recalculate) = 0;
    [[nodiscard]] virtual bool RefreshRoute(ICalculationProgress* observer) = 0;
    virtual int GetLanguage() = 0;
    [[nodiscard]] virtual bool SetAdviceParams(const AdviceParams* params) = 0;
    virtual RouteResult& CalculateRouteToTargets(RouteResult& out, const PositionInfo* position,
                                                 const std::vector<ILocationPartPtr>& targets, uint8_t anchorOnRoute,
                                                 int* legIndex, ICalculationProgress* observer,
                                                 uint8_t firstLegTraffic) = 0;
    virtual RouteResult& CalculateRoute(RouteResult& out, const PositionInfo* start, ILocationPartPtr destination,
                                        uint8_t reroute, ICalculationProgress* observer, uint8_t background,
                                        uint8_t compare, uint8_t calculationFlag) = 0;
    virtual void CancelRouteCalculation() = 0;
    // 0 off, 1 automatic avoidance, 2 avoidance only on request.
    virtual void SetTrafficMode(int mode) = 0;
    [[nodiscard]] virtual bool ApplyTrafficMessage(int32_t id) = 0;
    [[nodiscard]] virtual bool LiftTrafficMessage(int32_t id) = 0;
    [[nodiscard]] virtual bool SetAdviceLanguage(const int* language) = 0;
    [[nodiscard]] virtual bool SetTmcLanguage(int index) = 0;
    // -1 without a route advisor (no map open).
    virtual int GetAdviceLanguage() = 0;
    // -1 until an index was stored.
    virtual int GetTmcLanguage() = 0;
    // False when an archive of the map is still in use; the map is then open again.
    [[nodiscard]] virtual bool Close(bool unmountArchives) = 0;
    virtual bool GetRouterCalculationFlag() = 0;
    virtual void SetRouterCalculationFlag(bool flag) = 0;
    // The route tracker's progress channel; null for a server that follows no route.
    virtual RouteProgressEvents* GetRouteProgressListeners() { return nullptr; }

    AdviceEvents& AdviceListeners() { return advices_; }
    PositionEvents& PositionListeners() { return position_; }
    RecalculationStartedEvents& RecalculationStartedListeners() { return recalculationStarted_; }
    RecalculationFinishedEvents& RecalculationFinishedListeners() { return recalculationFinished_; }
    RouteResultEvents& RouteResultListeners() { return routeResult_; }
    TrafficEvents& TrafficOnRouteListeners() { return trafficOnRoute_; }
    TrafficEvents& TrafficChangedListeners() { return trafficChanged_; }

private:
    AdviceEvents advices_;
    PositionEvents position_;
    RecalculationStartedEvents recalculationStarted_;
    RecalculationFinishedEvents recalculationFinished_;
    RouteResultEvents routeResult_;
    TrafficEvents trafficOnRoute_;
    TrafficEvents trafficChanged_;
};

}  // namespace Onboard

using OnboardServerPtr = quor::RefCntPtr<Onboard::IOnboardServer>;

// The engine's entry over a map engine, or over a map drawer that carries one. Empty when
// memory is short.
OnboardServerPtr CreateIOnboardServer(const RetrievalEnginePtr& engine, const IDatasetsPtr& datasets);
OnboardServerPtr CreateIOnboardServer(const quor::IntfPtr<MapDrawer::IMapDrawer>& drawer,
                                      const IDatasetsPtr& datasets);
