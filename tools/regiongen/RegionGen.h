#pragma once
// The synthetic demo region: a text description (data/region/demo.region) and a seed give
// OpenStreetMap XML and a manifest of what the region holds, byte-identical on every
// machine (own PRNG, integer geometry only).
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/OsmXmlWriter.h"

namespace regiongen {

struct TownPlan {
    std::string kind;  // town, village
    std::string name;
    int64_t cx = 0, cy = 0, size = 0;
    int streets = 0;
    std::string postcode;
    int64_t population = 0;
    std::vector<std::string> districts;
};

struct PoiPlan {
    std::string kind, key, value, name;
    int count = 0;
};

struct RegionPlan {
    uint64_t seed = 0;
    int32_t originLat7 = 0, originLon7 = 0;
    int64_t metresPerDegreeLat = 0, metresPerDegreeLon = 0;
    int64_t width = 0, height = 0;
    std::string country, countryNumber, countryCode, state;
    std::string motorwayRef;
    int64_t motorwayY = 0;
    std::string junctionRefs[2];
    std::string mainRoadRef;
    std::vector<TownPlan> towns;
    std::vector<std::string> fixedStreets, stems, endings;
    std::vector<PoiPlan> pois;
    std::vector<std::string> poiNames;
    std::string phonePrefix;
    std::string river;
    int64_t riverX = 0;
    std::string lake;
    int64_t lakeX = 0, lakeY = 0, lakeRadius = 0;
    int64_t forest[4] = {0, 0, 0, 0}, farmland[4] = {0, 0, 0, 0};
};

// Parses the description; on failure false with "file:line: message" in error.
bool ParseRegion(const std::string& text, const std::string& file, RegionPlan& plan, std::string& error);

struct Counts {
    size_t nodes = 0, ways = 0, relations = 0;
    size_t streets = 0, addresses = 0, pois = 0;
};

struct Region {
    osmxml::Document doc;
    std::string manifest;  // of the first region of the grid
    Counts counts;
};

// scale N lays the region out N x N times, the copies joined by motorways. Throws
// std::invalid_argument when the description cannot be laid out (a town too small for its
// streets, too few street names, scale outside 1-64).
Region Generate(const RegionPlan& plan, int scale);

}  // namespace regiongen
