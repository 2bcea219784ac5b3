#pragma once
// The routing component as the application, the map control and the traffic manager use
// it. Every operation fails with its stated value while the navigation core is closed.
#include <memory>

#include "engine/routing/service/RoutingOptionsHolder.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IAdvice;
class ILaneInfoHolder;
class IRouteCalculationDrawer;
class IRouteManager;
class RouteAdviceList;

class IRouting {
public:
    virtual ~IRouting() = default;

    virtual void SetRouteTypeSettings(const RouteTypeSettings& settings) = 0;
    virtual const RouteTypeSettings* GetRouteTypeSettings() = 0;
    virtual void SetVehicleProfile(const VehicleProfile& profile) = 0;
    virtual void GetVehicleProfile(VehicleProfile& out) = 0;
    virtual void SetPreferenceFactors(const PreferenceFactors& factors) = 0;
    virtual void GetPreferenceFactors(PreferenceFactors& out) = 0;
    virtual void SetPreferenceFactor(int index, float value) = 0;
    virtual float GetPreferenceFactor(int index) = 0;
    virtual bool ArePreferenceFactorsSet() = 0;
    virtual ILaneInfoHolder* GetLaneInfo() = 0;
    // From the GPS position to the plan's current target: the route result's status, or 2
    // (core closed, no plan, no usable position), 3 (no current target), 1 (no router or no
    // destination). A failing target is named through failing.
    virtual int CalculateRoute(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing,
                               IRouteCalculationDrawer* drawer, bool background, bool compare,
                               bool relocatePedestrianDestination, bool calculationFlag) = 0;
    // Every leg between consecutive targets: 8 when all succeeded (or none was due), 1
    // (core closed, no plan, fewer than two targets, no router), 2 or 3 (a leg's start or
    // destination has no location), else the router's status of the last leg.
    virtual int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing,
                                   IRouteCalculationDrawer* drawer, bool calculationFlag,
                                   bool startAfterPositionTarget) = 0;
    virtual bool StartSimulation(const quor::IntfPtr<IRouteManager>& plan, int maximumLength,
                                 IRouteCalculationDrawer* drawer, bool stopWithRoute, bool calculationFlag,
                                 bool startAfterPositionTarget) = 0;
    // Distance 0 lifts the blocking.
    virtual bool BlockRouteAhead(int distance, IRouteCalculationDrawer* drawer, bool recalculate,
                                 bool updateMap) = 0;
    virtual bool IsRouteBlocked() = 0;
    virtual bool IsRouteActive() = 0;
    virtual void CancelRoute(bool synchronous) = 0;
    virtual int AvoidRouteSection(const std::shared_ptr<IAdvice>& from, const std::shared_ptr<IAdvice>& to,
                                  bool testOnly) = 0;
    virtual bool RemoveAvoidances(bool queryOnly) = 0;
    virtual void RequestAdvices(bool force) = 0;
    virtual void StopSimulation() = 0;
    // The advices of every calculated leg of the plan, the cursor on the first; empty for an
    // empty plan, a plan without targets or a closed core.
    virtual void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>& plan) = 0;
    // The same for the current plan.
    virtual void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) = 0;
};
