#pragma once
// The calculation object that owns a route's element list and the road graph it was
// searched on. Iterators over the route hold a counted reference to it, so the list lives
// as long as any of them.
#include "foundation/pointers/RefCntPtr.h"

struct RouteElementList;
class IRouteRoadGraph;

class IRouteCalculation {
public:
    static constexpr int kRouteItems = 0;

    virtual ~IRouteCalculation() = default;
    // kRouteItems: the calculated route; null where the selector names no list.
    virtual RouteElementList* GetItemList(int selector) = 0;
    // Null when the calculation has no road graph.
    virtual IRouteRoadGraph* GetRoadGraph() = 0;
};

using RouteCalculationPtr = quor::RefCntPtr<IRouteCalculation>;
