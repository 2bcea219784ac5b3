#pragma once
// The matcher's road graph over the routing network of the opened map: level-0 nodes,
// whose link ids are the map element ids of the roads.
#include <memory>

#include "engine/positioning/matcher/IRoadGraph.h"

class RoutingNetwork;

class RoutingNetworkRoadGraph : public IRoadGraph {
public:
    explicit RoutingNetworkRoadGraph(std::shared_ptr<const RoutingNetwork> network) : network_(std::move(network)) {}

    [[nodiscard]] bool FindNode(GeoPoint point, float radius, int32_t elementId,
                                std::vector<RoadGraphLink>& links) const override;

    // The link kind (1 to 7) from the link's class-and-flags word, 0 when it has none.
    static int KindOf(int classAndFlags);

private:
    std::shared_ptr<const RoutingNetwork> network_;
};
