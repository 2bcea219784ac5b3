/*
 * Forwards junction queries to the shared routing network; without one they answer false.
 */
#include "engine/routing/result/NetworkRoadGraph.h"

#include "engine/mapdb/network/RoutingNetwork.h"

bool NetworkRoadGraph::GetJunctionLinks(JunctionQuery& query, int vehicleType) const {
    return network_ != nullptr && network_->GetJunctionInfo(query, vehicleType);
}
