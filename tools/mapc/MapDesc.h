#pragma once
// What a compiled map takes from its region description beside the OSM data: identity,
// projection, country and state. The demo's "demo.region" and the small ".desc" files of
// the test extracts share these lines; lines for the region generator are passed over.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mapc {

struct MapDesc {
    std::string mapName;       // "General" Name
    std::string mapId;         // "General" MapId; also the file names of the map
    std::string produced;      // "General" Produced
    std::string provider;      // "DB" Provider
    std::string coord = "E";   // "DB" Coord
    std::string timeZone;      // informative
    std::string countryName;   // UTF-8
    int countryNumber = 0;     // country code number (17 D, 49 USA)
    std::string stateName;     // UTF-8; the state used when the data has none
    int stateNumber = 1;
    int levels = 1;            // road levels to compile (the command line's --levels, 1 to 4)
    bool zones = false;        // the command line's --zones
    // The generator's region (its "origin", "size" and "metres-per-degree" lines): a --scale
    // network lays it out several times, and each copy becomes a zone. 0 when not given.
    double originLat = 0, originLon = 0;
    int regionWidth = 0, regionHeight = 0;  // metres
    int metresPerDegreeLat = 0, metresPerDegreeLon = 0;
    bool overview = false;     // a second level for the renderer's wide views
    // Per level (0, then the overview): type code to the draw class of its elements, from
    // the styles (ReadDrawClasses). A code without one draws in class 0, in store order.
    std::vector<std::map<int, uint8_t>> drawClasses;
};

// The draw class of a type code on a level.
uint8_t DrawClassOf(const MapDesc& desc, int level, int code);

// "map-name", "map-id", "produced", "provider", "coord", "time-zone", "country NAME NUMBER
// [CODE]", "state NAME [NUMBER]"; any other line is passed over. False with
// "file:line: message" for a line of these keys it cannot read or a missing map-id,
// map-name or country.
bool ParseMapDesc(const std::string& text, const std::string& file, MapDesc& desc, std::string& error);

}  // namespace mapc
