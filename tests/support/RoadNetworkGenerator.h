#pragma once
// A road network with road classes like a real one, generated from a seed and written as a
// routing database of one to four levels through the planned-network writer.
//
// Level 0: a jittered rural grid of crossings whose lines carry classes by rank (motorway
// lines every 8 cells, main roads every 4, secondary roads, local roads between), with
// shape crossings between the grid points; vertical motorways and some main roads are
// one-way pairs (two carriageways); some grid points are one-way roundabouts; towns of
// residential grids (some with one-way street pairs) hang off grid points; dead-end spurs;
// a river splits the map with a few bridges; small islands lie apart.
// Upper levels are built as a map compiler would: level k keeps the roads of the top
// classes, chains of degree-2 crossings become merged links (even id driven from its first
// node, odd id from its last), the merged-to-segment records go to "O2SFsr" and back to
// "S2OFsr", and every node names its address on the next level. Nodes are numbered tile by
// tile; each level's file stores them leaf by leaf of its page index, as a compiler does,
// so a search touches few label pages and a link-filtered search finds every node.
// No GoogleTest here (the road-network benchmark builds its files with it).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "tests/support/RoadNetworkFixture.h"

class TempDeviceRoot;

namespace testsupport {

struct RoadNetworkOptions {
    uint32_t seed = 1;
    int levels = 4;             // 1 to 4
    int cells = 20;             // rural grid cells per side
    double cellMetres = 1000.0;
    // Upper levels only from short, separate pieces of the fast roads (a small country).
    bool fragmented = false;
    int islands = 2;
};

// One direction-aware link at a level-0 node, in the node's link order.
struct NetworkArc {
    int target = 0;
    int lengthMetres = 0;
    int roadClass = 0;
    int direction = 2;  // as seen from this node: 0 closed, 1 out only, 2 both, 3 in only
    int32_t id = 0;
    bool CanLeave() const { return direction == 1 || direction == 2; }
};

struct GeneratedNetwork {
    PlannedNetwork files;
    int levels = 0;
    std::vector<GeoPoint> positions;              // level 0
    std::vector<std::vector<NetworkArc>> arcs;    // level 0, per node
    std::vector<int> levelNodes;                  // node count per level
    // Merged link id (even and odd) -> its level-0 segment ids in driving order.
    std::map<int32_t, std::vector<int32_t>> segments;
    int LinkCount() const;
};

// The levels and side-file records of a generated network, before writing.
struct GeneratedPlan {
    std::vector<PlanLevel> levels;
    std::vector<std::vector<int32_t>> o2s;  // (even merged id, segment id) in file order
    std::vector<std::vector<int32_t>> s2o;  // (segment id, even merged id) in file order
    std::map<int32_t, std::vector<int32_t>> segments;
};

GeneratedPlan PlanRoadNetwork(const RoadNetworkOptions& options);

// Writes a plan below folder (a device path such as L"\\roads").
GeneratedNetwork WriteGeneratedNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                       const GeneratedPlan& plan);

GeneratedNetwork WriteRoadNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                  const RoadNetworkOptions& options);

// Damaged networks for the bad-input tests and the fuzz seeds: a small three-level network
// whose level-0 nodes name upper-level addresses that hold no node, whose merged links miss
// a segment in the middle of their record chain, whose merged links name each other as
// their segments, or whose top level holds no node.
enum class NetworkDamage { kMissingUpperNode, kBrokenMergedChain, kMergedLinkCycle, kEmptyLevel };
GeneratedPlan DamagedPlan(NetworkDamage damage);

// The first level's id base of merged links; level k starts at k times it.
constexpr uint32_t kMergedIdStride = 10000000;

}  // namespace testsupport
