#pragma once
// A small three-level road network written to a device folder, for the graph stores and
// the routing code above them.
//
// Level 0: a 3 x 3 grid of crossings (rows at latitude 50.05, 50.12, 50.17; columns at
// longitude 10.05, 10.25, 10.35) in the rectangle (10.0, 50.0)-(10.4, 50.2), linked to their
// horizontal and vertical neighbours both ways (class 5, segment ids 1-12, both directions
// of a segment carry its id). Node k = row * 3 + column. Pages of 256 bytes follow the page
// index: the west column on page 0, the south-east pair on page 1, the north-east four on
// page 2 (index values 0xFFFF, 0, 0xFFFF, 1, 2).
// Level 1: the four corners (0, 2, 6, 8) around the square, merged link ids from 1000
// (even one way, odd the other), one page, no page index.
// Level 2: corners 0 and 8 with one link each way (ids 2000 and 2001).
// Corners name their node in the next level (upper-level address). Every level is
// separated and has its ".sep" file. The description file "network.rd" names all of it.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/RoadGraphStore.h"
#include "tests/support/writers/GraphWriter.h"
#include "foundation/geo/GeoPoint.h"

class TempDeviceRoot;

namespace testsupport {

struct RoadNetworkLevel {
    GraphLevelFiles files;  // the values the routing network would pass to Open
    int32_t optimizationStart = -1;
    std::vector<GraphAddress> nodes;        // address of each node of the level
    std::vector<GeoPoint> positions;        // position of each node of the level
    std::vector<int> level0Node;            // the level-0 node each node stands for
};

struct RoadNetwork {
    std::wstring folder;
    std::wstring descriptionPath;
    std::array<RoadNetworkLevel, 3> levels;
};

// Writes the files below folder (a device path such as L"\\net"). packed: DeFrag pages.
RoadNetwork WriteThreeLevelNetwork(const TempDeviceRoot& root, const std::wstring& folder, bool packed = false);

}  // namespace testsupport

namespace testsupport {

// A network of one to four levels described node by node, for the route search.
struct PlanLink {
    int a = 0;
    int b = 0;
    int direction = 2;  // as seen from a: 0 closed, 1 a to b only, 2 both, 3 b to a only
    int roadClass = 5;
    uint32_t id = 0xFFFFFFFFu;
    // The id of the half at b (a merged link's odd id); none: id.
    uint32_t reverseId = 0xFFFFFFFFu;
    int lengthMetres = -1;  // -1: from the positions
    bool pathRestriction = false;
    // Page 0xFFFF: none; else the link at a points to this address instead of at b.
    uint16_t brokenPage = 0xFFFF;
    uint16_t brokenOffset = 0;
};

struct PlanLevel {
    std::vector<GeoPoint> nodes;
    std::vector<PlanLink> links;          // link indices at a node follow this order
    std::map<int, int> upper;             // node -> the same place on the next level
    std::map<int, GraphAddress> upperAddress;  // node -> an address named as is (damaged networks)
    std::map<int, std::vector<uint8_t>> turns;             // turn table bytes by node
    std::map<int, std::vector<GraphPathEntry>> manoeuvres;  // prohibited manoeuvres by node
    int32_t optimizationStart = -1;
    uint32_t firstNodeNumber = 0;
    int crossings = -1;  // -1: the node count
    std::vector<int> newPages;  // nodes that start a fresh page
    // With a page index: the nodes are stored leaf by leaf of the index (newPages unused),
    // as a map compiler writes a level; node numbers follow the file order.
    bool pageIndex = false;
};

struct PlannedNetwork {
    std::wstring descriptionPath;
    std::vector<std::vector<GraphAddress>> nodes;  // per level, per node
    // Per level, per node: (link id, target node) in link order.
    std::vector<std::vector<std::vector<std::pair<uint32_t, int>>>> links;
    std::vector<std::vector<std::vector<int>>> lengths;  // per level, per node: link lengths in metres
    NodeRef Ref(int level, int node) const {
        return NodeRef{nodes.at(level).at(node), -1, static_cast<uint16_t>(level)};
    }
};

// Writes the levels and their description file below folder; generalKeys are further
// "key=value\r\n" lines of the description's [General] section.
PlannedNetwork WritePlannedNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                   const std::vector<PlanLevel>& levels, const std::string& generalKeys = "");

// A flat distance in metres between two positions near latitude 50.1, as the fixtures
// measure link lengths.
double FixtureMetres(GeoPoint a, GeoPoint b);

}  // namespace testsupport
