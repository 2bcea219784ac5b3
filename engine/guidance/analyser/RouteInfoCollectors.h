#pragma once
// The signpost and lane collectors that the analyser rebuilds for every route. They gather
// nothing yet: the analyser already calls them at the points where they take part (reset,
// then once per route item from the pass's start), so filling them in changes no caller.
#include "engine/guidance/Forward.h"
#include "engine/guidance/rules/GuidanceMap.h"
#include "engine/mapdb/route/IRouteIterator.h"

class SignpostCollector {
public:
    void Reset() {}
    void InsertSignposts(const GuidanceMapPtr& /*map*/, const RouteIteratorPtr& /*cursor*/,
                         const ManoeuvreAnalyser& /*owner*/) {}
};

class LaneInfoCollector {
public:
    void Reset() {}
    void CollectRouteItem(const GuidanceMapPtr& /*map*/, const RouteIteratorPtr& /*cursor*/,
                          const ManoeuvreAnalyser& /*owner*/) {}
};
