#pragma once
// Forward declarations of the router service's types.

class RouterService;
class RoutingOptionsHolder;
class ICalculationProgress;
class IRouteCalculationCore;
class IRouterRoadGraph;
struct RouteRequest;
struct RouteTypeSettings;
struct BlockCode;
struct BlockRecord;
struct BlockSet;
