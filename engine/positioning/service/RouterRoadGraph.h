#pragma once
// The map matcher's road graph over the router's: whatever network the router has open
// at the moment of the query.
#include "engine/positioning/matcher/IRoadGraph.h"
#include "engine/routing/service/RouterService.h"

class RouterRoadGraph final : public IRoadGraph {
public:
    explicit RouterRoadGraph(RouterServicePtr router) : router_(std::move(router)) {}

    // False while the router has no network open.
    [[nodiscard]] bool FindNode(GeoPoint point, float radius, int32_t elementId,
                                std::vector<RoadGraphLink>& links) const override;

private:
    RouterServicePtr router_;
};
