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
#include <string>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/network/RoadGraphStore.h"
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
