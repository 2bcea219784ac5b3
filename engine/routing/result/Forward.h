#pragma once
// Forward declarations of route results and the route walk.
#include "foundation/pointers/RefCntPtr.h"

class ILocationPart;
class IRouteCalculation;
class IRouteRoadGraph;
class NetworkRoadGraph;
class RouteItemIterator;
class RouteResult;

using ILocationPartPtr = quor::RefCntPtr<ILocationPart>;
using RouteCalculationPtr = quor::RefCntPtr<IRouteCalculation>;
