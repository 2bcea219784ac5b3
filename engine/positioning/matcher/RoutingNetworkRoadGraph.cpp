/*
 * Finds the network node nearest to a point and lists its links with their kinds. FindNode gets
 * the node's address from a query, opens a node cursor there and reads the links one by one, with
 * KindOf decoding each flags word. Without a network or a usable node it returns false and leaves
 * the list empty.
 */
#include "engine/positioning/matcher/RoutingNetworkRoadGraph.h"

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"

namespace {

// Kinds are one-hot from bit 6 of the class-and-flags word.
constexpr int kKindShift = 6;
constexpr int kKindCount = 7;
// Unfiltered link walks take no vehicle into account.
constexpr int kAnyVehicle = 0;

}  // namespace

int RoutingNetworkRoadGraph::KindOf(int classAndFlags) {
    // The lowest set kind bit wins: 0x40 gives 1, 0x100 gives 3, and both together give 1.
    for (int kind = 1; kind <= kKindCount; ++kind)
        if (classAndFlags & (1 << (kKindShift + kind - 1))) return kind;
    return 0;
}

bool RoutingNetworkRoadGraph::FindNode(GeoPoint point, float radius, int32_t elementId,
                                       std::vector<RoadGraphLink>& links) const {
    links.clear();
    if (network_ == nullptr) return false;
    NearestNodeQuery query;
    query.position = point;
    query.radius = radius;
    query.filter = elementId;
    query.level = 0;
    if (!network_->FindNearestNode(query)) return false;
    const std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(NodeRef{query.address, -1, 0});
    if (node == nullptr || !node->IsValid()) return false;
    const int count = node->GetLinkCount();
    for (int i = 0; i < count; ++i) {
        LinkCursor link;
        link.Reset(*node, i, kAnyVehicle);
        // The first invalid link ends the list; those already read are kept and the call still
        // succeeds.
        if (!link.IsValid()) break;
        links.push_back(RoadGraphLink{static_cast<int32_t>(link.GetLinkId()), KindOf(link.GetClassAndFlags())});
    }
    return true;
}
