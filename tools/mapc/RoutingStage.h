#pragma once
// The routing stage of the map compiler: the road graph of level 0 (a node at every shared
// segment end and dead end, a link per routable segment carrying its element id), its pages
// and page index, and the routing description. This stage decides the content; the bytes
// come from the graph writer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/mapc/MapDesc.h"
#include "tools/mapc/OsmReader.h"
#include "tools/mapc/Topology.h"

namespace mapc {

inline constexpr uint32_t kGraphPageSize = 4096;
// A node record holds at most this many links.
inline constexpr size_t kMaxNodeLinks = 15;

struct RoadLink {
    int from = 0, to = 0;      // node indices, in drawing direction
    uint32_t elementId = 0;    // the segment's element id, also the link id; upper levels: merged id
    bool merged = false;       // a merged link of an upper level: its far end carries elementId + 1
    int code = 0;              // element type code
    int roadClass = 0;
    int speed = 0;             // km/h
    int metres = 0;
    int direction = 2;         // seen from `from`: 1 from->to only, 2 both, 3 to->from only
    bool carsForbidden = false;
    bool toll = false, ferry = false;
    int linkType = 0;          // the graph's link type code: roundabout or slip road, else 0
    std::string name;          // Windows-1252
    std::vector<MicroPoint> points;

    // The direction as seen from one of its nodes: 1 leaving only, 2 both, 3 arriving only.
    int DirectionFrom(int node) const { return from == node ? direction : 4 - direction; }
    // Whether a car may run it away from node.
    bool CarsMayLeave(int node) const { return !carsForbidden && DirectionFrom(node) != 3; }
};

struct RoadGraph {
    std::vector<MicroPoint> nodes;
    std::vector<int64_t> osmNodes;             // the source node of each graph node
    std::vector<RoadLink> links;
    std::vector<std::vector<int>> linksAt;      // link indices at each node, in record order
    std::vector<std::vector<std::pair<int, int>>> forbidden;  // per node: (entry, exit) link positions
};

// Builds the graph from the collector's routable segments (each way's main rule gives class
// and default speed); segmentIds gives each segment's element id (0: not an element).
// Skipped restrictions and split nodes are reported in diag.
RoadGraph BuildRoadGraph(const MapCollector& collector, const std::vector<uint32_t>& segmentIds, Diagnostics& diag);

// "50", "50 mph", "walk", "none": km/h, else classDefault.
int ParseMaxSpeed(const std::string& text, int classDefault);

struct RoutingFiles {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;  // description, graph, positions, index
    std::string manifest;  // "node TAB osm id TAB page TAB offset TAB lat TAB lon" per graph node
};

// The files of every level, the side tables of the upper levels (desc.levels > 1) and the
// description "<mapId>.rd".
RoutingFiles WriteRoutingFiles(const RoadGraph& graph, const MapDesc& desc, Diagnostics& diag);

struct MapSources;
struct CompiledMap;
// The stage inside the compilation: adds the files and the manifest's node lines; a map
// without roads gets no routing files and an error.
void AddRoutingStage(const MapSources& sources, CompiledMap& map);

}  // namespace mapc
