#pragma once
// The upper road levels of the map compiler: each keeps the roads of fewer classes than the
// one below, and merges chains of links through nodes of degree two into one link with an id
// of its own. The tables between the levels (merged link to street segments and back,
// street segment to level-0 nodes) come from here as well.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "tools/mapc/RoutingStage.h"

namespace mapc {

inline constexpr int kMaxRoadLevels = 4;

// The street segments a link stands for, in its drawing direction, with the node points
// between them (one more point than segments).
struct SegmentChain {
    std::vector<uint32_t> ids;
    std::vector<MicroPoint> points;
};

struct RoadLevel {
    RoadGraph graph;
    std::vector<SegmentChain> chains;  // per link
    std::vector<int> lowerNode;        // per node: the same node in the level below
};

// Level 0 as a road level: every link one segment.
RoadLevel PlainLevel(const RoadGraph& graph);

// The first merged link id of an upper level (even, above every element id).
uint32_t OptimizationStart(int level);

// Level `level` (1 to 3) from the level below: the links of element codes 1010 up to the
// level's last code; a node stays when it has one or more than two such links, two that
// cannot merge (other class, toll or direction), or further links of the level below (the
// search climbs there); chains through the others merge, split where the length would pass
// maxMetres (0: what the record's length field holds).
RoadLevel BuildUpperLevel(const RoadLevel& lower, int level, long maxMetres = 0);

// "O2S.fsr" (merged link id: merged id and segment id in order), "S2O.fsr" (segment id:
// merged id) and "C2KWA.tab" (per segment id the level-0 addresses of its two end nodes).
// addresses0 is the address of each level-0 node.
void AddLinkTables(const std::vector<RoadLevel>& levels, const std::vector<GraphAddress>& addresses0,
                   std::vector<std::pair<std::string, std::vector<uint8_t>>>& files);

// A routing description of several levels cut down to level 0 alone, without the tables
// between levels: the same graph for comparisons with a search that cannot climb.
std::vector<uint8_t> LevelZeroDescription(const std::vector<uint8_t>& rd);

inline constexpr const char* kO2sFile = "O2S.fsr";
inline constexpr const char* kS2oFile = "S2O.fsr";
inline constexpr const char* kC2kwaFile = "C2KWA.tab";

}  // namespace mapc
