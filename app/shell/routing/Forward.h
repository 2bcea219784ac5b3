#pragma once
// Names of the route calculation start, for headers that only refer to them.
class CTMCRecalculationCmd;
class ICalculationServices;
class RouteCalculationWorkers;
