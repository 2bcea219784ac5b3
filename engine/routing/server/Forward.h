#pragma once
// Forward declarations of the onboard server's parts.

class RouteTracker;
class TrafficRouteMonitor;
using RouteProgressTracker = RouteTracker;
using TmcRouteImpact = TrafficRouteMonitor;

class OnboardServerImpl;
class DrawerOnboardServerImpl;
class ComponentRunner;
class TmcDataComponents;
class CalculationProgress;
class IDatasets;
namespace Onboard {
class IOnboardServer;
}
