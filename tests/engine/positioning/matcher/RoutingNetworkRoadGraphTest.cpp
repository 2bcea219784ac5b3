// The matcher's road graph over a routing network written to the device folder.
#include "engine/positioning/matcher/RoutingNetworkRoadGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

TEST(RoutingNetworkRoadGraphTest, NodeQueriesAnswerWithTheLinksElements) {
    // Locals are destroyed in reverse order, so graph and network are released before the device
    // folder goes, and sfs ends last.
    SfsModuleInit::ResetForTesting();
    SfsModuleInit sfs;
    TempDeviceRoot root;
    const testsupport::RoadNetwork net = testsupport::WriteThreeLevelNetwork(root, L"\\net");
    const std::shared_ptr<RoutingNetwork> network = OpenRoutingNetwork(net.descriptionPath, nullptr);
    ASSERT_NE(network, nullptr);
    const auto& level0 = net.levels[0];
    // Node 4 is the grid's centre, with a road to each side.
    const size_t centre = static_cast<size_t>(std::find(level0.level0Node.begin(), level0.level0Node.end(), 4) -
                                              level0.level0Node.begin());
    const GeoPoint at = level0.positions[centre];

    const RoutingNetworkRoadGraph graph(network);
    std::vector<RoadGraphLink> links;
    // -1 asks without an element hint. The hinted query further down must find the same four
    // links.
    ASSERT_TRUE(graph.FindNode(at, 5.0f, -1, links));
    ASSERT_EQ(links.size(), 4u);
    for (const RoadGraphLink& link : links) {
        EXPECT_GE(link.elementId, 1);
        EXPECT_LE(link.elementId, 12);
        EXPECT_EQ(link.kind, 0);  // the fixture's graph stores no link kinds
    }
    std::vector<RoadGraphLink> hinted;
    ASSERT_TRUE(graph.FindNode(at, 5.0f, links[0].elementId, hinted));
    EXPECT_EQ(hinted.size(), 4u);
    // Half a degree is far outside the 5 m. A failed query also has to empty the list, which still
    // holds four links here.
    EXPECT_FALSE(graph.FindNode(GeoPoint{at.x + 0.5f, at.y + 0.5f}, 5.0f, -1, links));
    EXPECT_TRUE(links.empty());
    // A graph without a network answers false instead of failing.
    EXPECT_FALSE(RoutingNetworkRoadGraph(nullptr).FindNode(at, 5.0f, -1, links));
}

// In the rows with a result above 0, the kind is the number of the flag bit minus five: 0x40 is
// bit 6 and gives 1, 0x100 is bit 8 and gives 3, 0x1000 is bit 12 and gives 7. The lower bits,
// 0x20 among them, leave it at 0.
TEST(RoutingNetworkRoadGraphTest, KindFromTheClassAndFlagsWord) {
    const struct {
        int word;
        int kind;
    } cases[] = {{5, 0}, {0x25, 0}, {0x40 | 5, 1}, {0x100 | 3, 3}, {0x1000, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoutingNetworkRoadGraph::KindOf(c.word), c.kind) << c.word;
}

}  // namespace
