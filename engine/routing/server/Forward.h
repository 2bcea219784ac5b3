#pragma once
// Forward declarations of the onboard server's parts.

class RouteTracker;
class TrafficRouteMonitor;
using RouteProgressTracker = RouteTracker;
using TmcRouteImpact = TrafficRouteMonitor;
