#pragma once
// What the routing network entries ask of a loaded network (from a folder or from an
// archive): every level's nodes in its map rectangle with their links and upper-level
// nodes, the merged links those name expanded to segments, the side-file lookups and the
// nearest-node search, each walk bounded.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/route/RouteElement.h"

namespace fuzzinput {

inline void ProbeRoutingNetwork(RoutingNetwork& network) {
    constexpr int kMaxNodes = 64;
    constexpr int kMaxLinks = 16;
    constexpr size_t kMaxIds = 32;
    std::vector<int32_t> ids = {-2, -1, 0, 1, 2, 3, 1000, 1001, 10000000, 10000001};
    std::vector<GeoPoint> positions;
    for (int level = 0; level < network.GetLevelCount(); ++level) {
        (void)network.GetCrossingCount(level);
        const std::unique_ptr<NodeCursor> node = network.CreateAreaCursor(network.GetMapRect(level), level);
        for (int n = 0; node && node->IsValid() && n < kMaxNodes; node->Next(), ++n) {
            if (positions.size() < 4) positions.push_back(node->GetPosition());
            (void)node->GetExtraValue();
            (void)node->IsTurnProhibited(0, 1);
            (void)node->GetAttributeBlock();
            LinkCursor link;
            link.Reset(*node, 0, 0);
            for (int k = 0; link.IsValid() && k < kMaxLinks; link.Next(), ++k) {
                (void)link.GetLength();
                (void)link.GetClassAndFlags();
                (void)link.GetTargetNodeNumber();
                if (ids.size() < kMaxIds) ids.push_back(static_cast<int32_t>(link.GetLinkId()));
            }
            (void)network.GetUpperLevelNode(*node);
        }
    }
    for (const int32_t id : ids) {
        (void)network.GetSegmentsOfLink(id);
        std::vector<int32_t> links;
        network.GetLinksOfSegment(links, id);
        (void)network.LinkToSegment(id);
        if (network.IsMergedLink(id)) {
            NodeRef ref;
            RouteElementList list;
            (void)network.ExpandMergedLink(id, ref, list);
        }
        NearestNodeQuery query;
        query.filter = id;
        query.radius = 100.0f;
        if (!positions.empty()) query.position = positions[static_cast<size_t>(id & 3) % positions.size()];
        (void)network.FindNearestNode(query);
    }
}

}  // namespace fuzzinput
