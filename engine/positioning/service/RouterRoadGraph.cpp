/*
 * Looks up the router's graph and network anew for each query and searches through a temporary
 * RoutingNetworkRoadGraph.
 */
#include "engine/positioning/service/RouterRoadGraph.h"

#include "engine/positioning/matcher/RoutingNetworkRoadGraph.h"

bool RouterRoadGraph::FindNode(GeoPoint point, float radius, int32_t elementId,
                               std::vector<RoadGraphLink>& links) const {
    if (router_ == nullptr) return false;
    std::shared_ptr<IRouterRoadGraph> graph;
    router_->GetRoadGraph(graph);
    std::shared_ptr<RoutingNetwork> network = graph != nullptr ? graph->GetNetwork() : nullptr;
    // Without a graph or network, links stays as the caller passed it.
    if (network == nullptr) return false;
    return RoutingNetworkRoadGraph(std::move(network)).FindNode(point, radius, elementId, links);
}
