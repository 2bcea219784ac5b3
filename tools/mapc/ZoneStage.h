#pragma once
// The map zones of the map compiler: a network of several generated regions gets one zone
// per region, with the level-2 tiles (graph pages) of each zone, the costs between zones
// from level-2 shortest paths, and for each pair of zones the zones a route between them
// may use. The route search then keeps its level-2 expansion inside those zones.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "tools/mapc/LevelStage.h"

namespace mapc {

inline constexpr const char* kZoneDefFile = "zonedef.zdf";
inline constexpr const char* kZoneTilesFile = "2.ars";
// The level whose tiles the zones bound.
inline constexpr int kZoneLevel = 2;
// The zone reader holds N^3 switch bytes and takes no more zones than this.
inline constexpr int kMaxZoneCount = 256;

// The regions of the network as a grid of equal cells, in degrees.
struct ZoneGrid {
    double originLat = 0, originLon = 0;
    double cellLat = 0, cellLon = 0;
    int columns = 0, rows = 0;

    int Count() const { return columns * rows; }
    // The zone of a point: the cell holding it, edge cells taking what lies beyond.
    int ZoneOf(MicroPoint p) const;
};

// The grid of the description's region over the network's nodes; false with the refusal
// message when the map is below the size zones need (one region, or no region in the
// description) or above the zones the reader takes.
bool ZoneGridOf(const MapDesc& desc, const std::vector<MicroPoint>& nodes, ZoneGrid& grid, std::string& error);

// "zonedef.zdf" and "2.ars" from the levels and the addresses of the zone level's nodes;
// false with the refusal message (nothing added) when the map cannot have zones.
bool AddZoneFiles(const MapDesc& desc, const std::vector<RoadLevel>& levels,
                  const std::vector<GraphAddress>& zoneLevelAddresses,
                  std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, std::string& error);

}  // namespace mapc
