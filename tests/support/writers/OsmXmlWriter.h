#pragma once
// OpenStreetMap XML 0.6 (UTF-8): the objects of a small map and their text. The region
// generator, the map compiler's reader and the tests share these structures.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace osmxml {

using Tags = std::vector<std::pair<std::string, std::string>>;

// Coordinates in ten-millionths of a degree, as the text gives them with 7 decimals.
struct Node {
    int64_t id = 0;
    int32_t lat7 = 0;
    int32_t lon7 = 0;
    Tags tags;
};

struct Way {
    int64_t id = 0;
    std::vector<int64_t> refs;
    Tags tags;
};

struct Member {
    std::string type;  // node, way, relation
    int64_t ref = 0;
    std::string role;
};

struct Relation {
    int64_t id = 0;
    std::vector<Member> members;
    Tags tags;
};

struct Bounds {
    bool present = false;
    int32_t minLat7 = 0, minLon7 = 0, maxLat7 = 0, maxLon7 = 0;
};

struct Document {
    Bounds bounds;
    std::vector<Node> nodes;
    std::vector<Way> ways;
    std::vector<Relation> relations;
};

// The value of key, or null.
const std::string* FindTag(const Tags& tags, const std::string& key);

// "-12.3456789" for -123456789.
std::string FormatDegrees7(int32_t value);

// The whole file: declaration, <osm version="0.6">, bounds, then nodes, ways and relations
// in the order given. Text is escaped (& < > " and control characters as references).
// Throws std::invalid_argument for a coordinate outside +-90 / +-180 degrees.
std::string WriteOsmXml(const Document& doc, const std::string& generator = "qelmo");

}  // namespace osmxml
