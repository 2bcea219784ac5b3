#pragma once
// The route calculation as the router drives it: parameters, road graph, one search between
// two candidates, and the route it found. The object is handed out as a route calculation
// (the iterators over its route keep it alive); AsCore gives this view of it back.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/result/IRouteCalculation.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/service/RouteRequest.h"

struct RouteElementList;
class ICalculationProgress;
class IRouterRoadGraph;

class IRouteCalculationCore : public IRouteCalculation {
public:
    // Item-list selectors: the list as it stands (built when empty), the route just found,
    // the working list of a background calculation.
    static constexpr int kCurrentItems = 0;
    static constexpr int kBuildRoute = 5;
    static constexpr int kAdoptWorkingList = 6;

    virtual const RouteSearchParams& GetParameters() const = 0;
    virtual void SetParameters(const RouteSearchParams& params) = 0;
    // Derives what the record's set fields imply (speed table and the like).
    virtual void CompleteParameters(RouteSearchParams& params) const = 0;
    virtual void SetObserver(ICalculationProgress* observer) = 0;
    virtual void SetRoadGraph(std::shared_ptr<IRouterRoadGraph> graph) = 0;
    virtual void SetMapPath(const std::wstring& path) = 0;
    // The core's result code.
    virtual int Search(const LinkPosition& start, const LinkPosition& destination, const RouteRequest& request) = 0;
    // Null when the selector gives no list.
    virtual RouteElementList* GetRouteItems(int selector) = 0;
    virtual float GetLength() = 0;     // metres
    virtual float GetTimeHours() = 0;  // hours

    static IRouteCalculationCore* AsCore(const RouteCalculationPtr& calculation) {
        return dynamic_cast<IRouteCalculationCore*>(calculation.Get());
    }
};
