#pragma once
// The map database stage of the map compiler: element store, names, element types, area
// database, postal codes, countries, "MapInfo.txt" and the level file, as the files of one
// map folder in a fixed order, and the same files packed as one ".map" archive. The bytes
// come from the format writers; this stage decides the content.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/mapc/Areas.h"
#include "tools/mapc/HouseNumbers.h"
#include "tools/mapc/MapDesc.h"
#include "tools/mapc/Mapping.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/OsmReader.h"
#include "tools/mapc/Topology.h"

namespace mapc {

struct RoadGraph;

// The longest name segment the names file holds (its length is one byte).
inline constexpr size_t kMaxNameBytes = 255;
// Postal-code slots of one record of "Cookie2Plz.fsr".
inline constexpr size_t kMaxPostalSlots = 64;
// Points of one element: its geometry must fit a 32768-byte data page.
inline constexpr size_t kMaxElementPoints = 5000;

struct CompiledMap {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;  // in archive order
    // One line per element and per administrative area, UTF-8:
    // "segment|poi|line|area TAB id TAB code TAB name TAB municipality TAB postcode" and
    // "admin TAB area id TAB level TAB name TAB parent id TAB postcode" and
    // "place TAB place code TAB area id TAB name TAB element id" and
    // "tmc TAB location code TAB road number TAB point name TAB area name".
    std::string manifest;
    size_t elements = 0;
    size_t roads = 0;
    std::vector<uint32_t> segmentIds;  // element id of each collector segment, 0 for none
    std::shared_ptr<const RoadGraph> roadGraph;  // null when the map has no roads
    // The traffic messages' location table ("EUC2SFN.SFS"), empty without route-numbered
    // roads; not part of the map's files: it goes into the map's and the program's TMC folders.
    std::vector<uint8_t> tmcLocations;
    bool ok = false;
};

struct MapSources {
    const MapCollector& collector;
    const AreaSource& areaSource;
    const AreaModel& areas;
    const MapDesc& desc;
    const MappingTable& table;
    NameEncoder& names;
    Diagnostics& diag;
    const AddressSource* addresses = nullptr;  // house numbers, when read
};

// The type letter of a line of this many points: the renderer draws a line ('l') as the
// segment of its first two points and a polyline ('p') through all of them.
inline uint8_t LineLetter(size_t points) { return points > 2 ? 'p' : 'l'; }

// The element id of the element at index i of the store.
uint32_t ElementIdAt(size_t i);

// Millionths to the element store's file units (0.00001 degree), half away from zero.
int32_t ToFileUnits(int32_t micro);
// Whether a latitude in file units fits the store's signed 24 bits.
bool LatitudeFits(int32_t y);
// The store's coordinate mode for longitudes (file units) from minX to maxX: signed, every x
// west, or every x east; false when the span fits none of them.
[[nodiscard]] bool CoordinateModeFor(int32_t minX, int32_t maxX, uint32_t& mode);

// Builds every file. Failure (ok false, an error in diag) for coordinates the element
// store cannot hold.
CompiledMap CompileMap(const MapSources& sources);

// The folder's files (the folder is created); false with a message on a write failure.
bool WriteMapFolder(const CompiledMap& map, const std::string& folder, std::string& error);
// Every file as a flat entry, in the map's order.
std::vector<uint8_t> PackMap(const CompiledMap& map);

// Reads the OSM input, maps, builds topology and areas and compiles: the whole of mapc.
CompiledMap CompileFromOsm(ByteSource& input, const std::string& inputName, const MapDesc& desc,
                           const MappingTable& table, NameEncoder& names, Diagnostics& diag);

}  // namespace mapc
