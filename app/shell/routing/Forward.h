#pragma once
// Names of the route calculation start, for headers that only refer to them.
class CTMCRecalculationCmd;
class IRouteCalculationCore;
class RouteCalculationWorkers;
