#pragma once
// A calculator on the three-level road network fixture (a 3 x 3 grid on level 0, node
// k = row * 3 + column), with the level-0 nodes, links and link positions of the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

class ThreeLevelNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        net_ = testsupport::WriteThreeLevelNetwork(root_, L"\\net");
        network_ = OpenRoutingDatabase(net_.descriptionPath, nullptr);
        ASSERT_NE(network_, nullptr);
        calc_.SetMapDatabase(network_);
        calc_.GetParams()->routeType = RouteSearchParams::kFastest;
    }

    // Level-0 node k of the grid.
    NodeRef Node(int k) const {
        const auto& order = net_.levels[0].level0Node;
        const size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), k) - order.begin());
        return NodeRef{net_.levels[0].nodes[at], -1, 0};
    }
    GeoPoint Position(int k) const { return network_->CreateNodeCursor(Node(k))->GetPosition(); }
    // The link from node a to node b.
    LinkCursor Link(int a, int b) const {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(Node(a));
        LinkCursor link;
        for (link.Reset(*node, 0, 2); link.IsValid(); link.Next()) {
            if (link.GetTargetRef() == Node(b)) return link;
        }
        ADD_FAILURE() << "no link " << a << "-" << b;
        return link;
    }
    // offset metres from node a (the link's reference end) towards node b.
    LinkPosition OnLink(int a, int b, float offset) const {
        LinkPosition p;
        const LinkCursor link = Link(a, b);
        p.linkId = static_cast<int32_t>(link.GetLinkId());
        p.reference = Position(a);
        p.offset = offset;
        const GeoPoint pa = Position(a);
        const GeoPoint pb = Position(b);
        const float t = offset / static_cast<float>(link.GetLength());
        p.matched = GeoPoint{pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t};
        return p;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    testsupport::RoadNetwork net_;
    std::shared_ptr<RoutingNetwork> network_;
    RouteCalculator calc_;
};
