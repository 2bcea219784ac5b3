#pragma once
// The traffic stage of the map compiler: the location table of the traffic messages. Messages
// name their places by location code and the program finds the map's road elements through
// the links of each point, so the table is made here, where the element ids are known. One
// road per route number and per town main street (a tertiary street, by its name), its
// points at its junctions in road order, each with the links from its two neighbours; the
// bytes come from the table writer.
#include <cstdint>
#include <string>
#include <vector>

namespace mapc {

struct CompiledMap;
struct MapSources;
struct RoadGraph;

// The table's identity: country code and table number (the broadcast's service information
// names them) and the country line.
inline constexpr int kTmcCountryCode = 13;
inline constexpr int kTmcTableNumber = 1;
// Junction ends of a road closer than this lie on one junction (the carriageways of a
// motorway and the nodes of its slip roads).
inline constexpr int kTmcJunctionMetres = 60;
// Nodes of a road joined by at most this many other links within this length belong to one
// junction.
inline constexpr int kTmcJunctionLinks = 2;
inline constexpr int kTmcJunctionSpanMetres = 700;

struct TmcLink {
    uint32_t id = 0;
    uint32_t dir = 0;  // 1 along the element's drawing direction, 3 against it, 2 both
};

struct TmcPlace {
    int code = 0;
    int road = 0;            // road code, 0 for an area location
    std::string roadNumber;  // UTF-8, as the road's route number; empty for an area
    std::string name;        // UTF-8
    std::string area;        // UTF-8
    int positive = 0, negative = 0;
    int32_t lat = 0, lon = 0;  // millionths of a degree
    std::vector<TmcLink> positiveLinks;  // from the positive neighbour towards this point
    std::vector<TmcLink> negativeLinks;  // from the negative neighbour towards this point
};

struct TmcRoad {
    int code = 0;
    int roadClass = 0;  // 0 motorway, 1 main road, 2 other
    std::string number;  // UTF-8
    std::vector<size_t> places;  // indices into the places, in road order
};

struct TmcLocations {
    std::vector<TmcRoad> roads;
    std::vector<TmcPlace> places;
};

// The roads and points of the graph's route-numbered roads, then an area location per town
// and village. Town names come from the places of the sources; area names from their areas.
TmcLocations BuildTmcLocations(const MapSources& sources, const RoadGraph& graph);

// "EUC2SFN.SFS" of the locations.
std::vector<uint8_t> TmcLocationArchive(const TmcLocations& locations, const MapSources& sources);

// Builds the locations from the map's road graph into map.tmcLocations and adds their
// manifest lines: "tmc TAB code TAB road number TAB point name TAB area name".
void AddTmcStage(const MapSources& sources, CompiledMap& map);

}  // namespace mapc
