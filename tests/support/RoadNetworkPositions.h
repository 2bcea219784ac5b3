#pragma once
// Positions on level 0 of the written three-level road network (RoadNetworkFixture): its
// nodes by number, their points, the link between two of them and a point along it.
#include <algorithm>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/location/LinkPosition.h"
#include "tests/support/RoadNetworkFixture.h"

namespace testsupport {

class RoadNetworkPositions {
public:
    RoadNetworkPositions(const RoadNetwork& net, std::shared_ptr<RoutingNetwork> network)
        : net_(net), network_(std::move(network)) {}

    NodeRef Node(int k) const {
        const auto& order = net_.levels[0].level0Node;
        const size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), k) - order.begin());
        return NodeRef{net_.levels[0].nodes[at], -1, 0};
    }
    GeoPoint Position(int k) const { return network_->CreateNodeCursor(Node(k))->GetPosition(); }
    // Invalid when a and b are not linked.
    LinkCursor Link(int a, int b) const {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(a));
        LinkCursor link;
        for (link.Reset(*node, 0, 2); link.IsValid(); link.Next()) {
            if (link.GetTargetRef() == Node(b)) return link;
        }
        return link;
    }
    // offset metres from node a towards node b.
    LinkPosition OnLink(int a, int b, float offset) const {
        LinkPosition p;
        const LinkCursor link = Link(a, b);
        if (!link.IsValid()) return p;
        p.linkId = static_cast<int32_t>(link.GetLinkId());
        p.reference = Position(a);
        p.offset = offset;
        const GeoPoint pa = Position(a);
        const GeoPoint pb = Position(b);
        const float t = offset / static_cast<float>(link.GetLength());
        p.matched = GeoPoint{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t};
        return p;
    }

private:
    const RoadNetwork& net_;
    std::shared_ptr<RoutingNetwork> network_;
};

}  // namespace testsupport
