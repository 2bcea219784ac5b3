#pragma once
// The routing component: calculates routes to the targets of a route plan through the
// onboard server and the router service, relays the server's guidance events to its own
// listeners (as spoken advice, sign-post, speed-limit and lane records and
// destination-reached notices), blocks and avoids route sections, and runs route
// simulations. Slow or re-entrant work runs on its task thread.
#include <atomic>
#include <memory>
#include <vector>

#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RoutingEvents.h"
#include "engine/routing/component/RoutingTaskThread.h"
#include "engine/routing/component/SignPostInfo.h"
#include "engine/routing/component/SpeedLimitInfo.h"
#include "engine/routing/display/LaneInfoHolder.h"
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/service/RoutingOptionsHolder.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

class IAdviceList;
class IAppFunctionality;
struct AdviceParams;
class IRouteIterator;
class IServerObject;
class RouteResult;
class RoutingCoreLink;
struct PositionInfo;

class RoutingImpl final : public RoutingEvents, public RariDidComponent, public IRouting, public EventTarget {
public:
    // The pedestrian-zone notice spoken after a route to such a destination.
    static constexpr const wchar_t* kPedestrianZoneNotice = L"[Attention] [DestinationInPedestrianZone]";
    static constexpr const wchar_t* kSimulationFile = L"SimTemp.gps";
    static constexpr uint32_t kReplayTimeoutMs = 20000;
    static constexpr int kSimulationTries = 4;
    static constexpr uint32_t kSimulationRetryPauseMs = 2000;

    // Subscribes to the onboard server's channels when the core is open.
    explicit RoutingImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~RoutingImpl() override;

    // Options.
    void SetRouteTypeSettings(const RouteTypeSettings& settings) override;
    const RouteTypeSettings* GetRouteTypeSettings() override;
    void SetVehicleProfile(const VehicleProfile& profile) override;
    void GetVehicleProfile(VehicleProfile& out) override;
    void SetPreferenceFactors(const PreferenceFactors& factors) override;
    void GetPreferenceFactors(PreferenceFactors& out) override;
    void SetPreferenceFactor(int index, float value) override;
    float GetPreferenceFactor(int index) override;
    bool ArePreferenceFactorsSet() override;

    ILaneInfoHolder* GetLaneInfo() override;
    int CalculateRoute(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing, IRouteCalculationDrawer* drawer,
                       bool background, bool compare, bool relocatePedestrianDestination,
                       bool calculationFlag) override;
    int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing,
                           IRouteCalculationDrawer* drawer, bool calculationFlag,
                           bool startAfterPositionTarget) override;
    bool StartSimulation(const quor::IntfPtr<IRouteManager>& plan, int maximumLength, IRouteCalculationDrawer* drawer,
                         bool stopWithRoute, bool calculationFlag, bool startAfterPositionTarget) override;
    bool BlockRouteAhead(int distance, IRouteCalculationDrawer* drawer, bool recalculate, bool updateMap) override;
    bool IsRouteBlocked() override;
    bool IsRouteActive() override;
    void CancelRoute(bool synchronous) override;
    int AvoidRouteSection(const std::shared_ptr<IAdvice>& from, const std::shared_ptr<IAdvice>& to,
                          bool testOnly) override;
    bool RemoveAvoidances(bool queryOnly) override;
    void RequestAdvices(bool force) override;
    void StopSimulation() override;
    void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>& plan) override;
    void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) override;

    // The traffic manager's recalculation of an active route after traffic messages changed.
    void RecalculateForTraffic(IRouteCalculationDrawer* drawer);
    // The core forgets the navigation state: the plan's targets and the avoided links go.
    void ResetRoutePlan();

    // RouteChanged: a new route was stored in the current plan.
    EventSource<>& RouteChanged() { return routeChanged_; }

    // Handlers of the onboard server's channels (public for the member delegates).
    void OnPosition(const PositionInfo& position);
    void OnAdvices(std::shared_ptr<IAdviceList> advices);
    void OnRouteResult(const RouteResult* result, bool isFinal);
    void OnRecalculationStarted(int value);
    void OnRecalculationFinished();

private:
    RoutingCoreLink* Link() const;
    quor::IntfPtr<IRouteManager> CurrentPlan();
    void Subscribe();

    // Advice and destination handling.
    void RunAdviceRequest(bool force);
    void NotifyDestinationReached(bool last);
    ILocationPartPtr RelocatePedestrianDestination(const ILocationPartPtr& destination);
    void AnnouncePedestrianZone(ITarget& target);
    void HandleTargetReached();

    // The advice parameters of the route description.
    AdviceParams RouteDescriptionParams(IAppFunctionality& app);

    // Display records.
    void UpdateSpeedLimit(const PositionInfo& position);
    void UpdateSignPost(IAdvice& advice);
    void UpdateLanes(const LaneInfo& lanes);
    int32_t SignStyle(IServerObject& map, IRouteIterator& walk, int32_t currentLink, int32_t signLink);

    void RunCancellation();

    EventSource<> routeChanged_;
    std::atomic<bool> routeActive_{false};
    std::atomic<bool> simulationRunning_{false};
    std::atomic<bool> stopSimulationWithRoute_{true};
    std::atomic<bool> routeBlocked_{false};
    RoutingOptionsHolder options_;
    // Guards the current plan and the avoided links, which several threads read.
    RecursiveLock stateLock_;
    quor::IntfPtr<IRouteManager> plan_;
    std::vector<RouteBlockEntry> avoidedLinks_;
    // The block set last handed to the router for the avoided links.
    std::vector<RouteBlockEntry> avoidedSet_;
    SignPostInfo signPost_;
    SpeedLimitInfo speedLimit_;
    LaneInfoHolder lanes_;
    RoutingTaskThread taskThread_;
};
