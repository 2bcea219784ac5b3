#pragma once
// The signpost and lane collectors that the analyser rebuilds for every route: reset, then
// fed once per route item from the pass's start.
#include "engine/guidance/analyser/SignpostCollector.h"
#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/route/IRouteIterator.h"

class LaneInfoCollector {
public:
    void Reset() {}
    void CollectRouteItem(const GuidanceMapPtr& /*map*/, const RouteIteratorPtr& /*cursor*/,
                          const ManoeuvreAnalyser& /*owner*/) {}
};
