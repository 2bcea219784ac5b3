#pragma once
// What the navigation core drives of the engine components whose own interfaces do not
// carry it. The default creators adapt the engine's classes; tests give recording fakes.
#include <string>

#include "engine/routing/events/EventSource.h"

class IAppFunctionality;
class IMapControl;
class IRouteCalculationDrawer;
class IRouting;
struct PositionInfo;

class RoutingPart {
public:
    virtual ~RoutingPart() = default;
    virtual IRouting& Routing() = 0;
    // Drops the map-dependent state before a map change.
    virtual void ResetRoutePlan() = 0;
    // True when a calculated route becomes the active route, false when guidance stops.
    virtual EventSource<bool>& RouteCalculated() = 0;
    virtual EventSource<bool>& DestinationReached() = 0;
    virtual EventSource<>& RouteChanged() = 0;
    // The active route calculated anew around the traffic messages the router avoids.
    virtual void RecalculateForTraffic(IRouteCalculationDrawer* drawer) = 0;
};

class MapControlPart {
public:
    virtual ~MapControlPart() = default;
    virtual IMapControl& Control() = 0;
    virtual void OnPosition(const PositionInfo& record) = 0;
    virtual void OnRouteAvailable(bool available) = 0;
    virtual void OnRouteChanged() = 0;
    virtual void OnMapClosing() = 0;
    virtual void OnMapReopened() = 0;
    virtual void SetLandmarkFile(const std::wstring& path) = 0;
};

class AppPart {
public:
    virtual ~AppPart() = default;
    virtual IAppFunctionality& App() = 0;
    // The end of the core's opening.
    virtual void OnCoreOpened() = 0;
    // An empty text keeps the program's own folder.
    virtual void SetApplicationDirectory(const std::wstring& directory) = 0;
};
