#pragma once
// The routing network seen as a route's road graph.
#include <memory>

#include "engine/routing/result/IRouteRoadGraph.h"

class RoutingNetwork;

class NetworkRoadGraph final : public IRouteRoadGraph {
public:
    explicit NetworkRoadGraph(std::shared_ptr<const RoutingNetwork> network) : network_(std::move(network)) {}

    [[nodiscard]] bool GetJunctionLinks(JunctionQuery& query, int vehicleType) const override;

private:
    std::shared_ptr<const RoutingNetwork> network_;
};
