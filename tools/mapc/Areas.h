#pragma once
// The areas stage of the map compiler: administrative boundaries assembled into rings,
// fallback areas where the data has none, the area of every point and the postal codes.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/mapc/MapDesc.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/OsmReader.h"
#include "tools/mapc/Topology.h"

namespace mapc {

// Collects what the areas stage needs while the reader streams: every way's nodes (boundary
// members carry any tags), boundary relations, place nodes and address tags.
class AreaSource : public OsmHandler {
public:
    struct Boundary {
        int64_t id = 0;
        size_t line = 0;
        int level = 0;        // admin_level; 0 for a postal-code boundary
        std::string name;     // UTF-8
        std::string postcode;  // postal_code or addr:postcode of the relation
        std::vector<osmxml::Member> members;
    };
    struct Place {
        std::string name;  // UTF-8
        int rank = 0;      // city 4, town 3, village 2, hamlet and others 1
        int64_t population = 0;
        MicroPoint at;
        int64_t id = 0;
        std::string kind;  // the place tag
    };
    struct Address {
        MicroPoint at;
        std::string postcode;
    };

    void OnBounds(const osmxml::Bounds& b) override { bounds = b; }
    void OnNode(const osmxml::Node& node, size_t line) override;
    void OnWay(const osmxml::Way& way, size_t line) override;
    void OnRelation(const osmxml::Relation& relation, size_t line) override;

    osmxml::Bounds bounds;
    std::unordered_map<int64_t, std::vector<int64_t>> wayRefs;
    std::vector<Boundary> boundaries;
    std::vector<Place> places;
    std::vector<Address> addresses;
    std::map<std::string, size_t> cities;                        // addr:city -> count
    std::unordered_map<int64_t, std::string> wayPostcodes;       // the way's own code
    std::unordered_map<int64_t, std::string> nodePostcodes;      // the node's own code
    MicroPoint low{900000000, 1800000000}, high{-900000000, -1800000000};  // of every node
};

// Hands every element to two handlers (the topology collector and the area source).
class TeeHandler : public OsmHandler {
public:
    TeeHandler(OsmHandler& a, OsmHandler& b) : a_(a), b_(b) {}
    void OnBounds(const osmxml::Bounds& x) override { a_.OnBounds(x), b_.OnBounds(x); }
    void OnNode(const osmxml::Node& x, size_t l) override { a_.OnNode(x, l), b_.OnNode(x, l); }
    void OnWay(const osmxml::Way& x, size_t l) override { a_.OnWay(x, l), b_.OnWay(x, l); }
    void OnRelation(const osmxml::Relation& x, size_t l) override { a_.OnRelation(x, l), b_.OnRelation(x, l); }

private:
    OsmHandler& a_;
    OsmHandler& b_;
};

using Ring = std::vector<MicroPoint>;  // closed: the last point equals the first

// Inside or on the border of the rings (even-odd over all rings).
bool InsideRings(const std::vector<Ring>& rings, MicroPoint p);
// True when two edges of the ring cross (edges sharing a point do not count).
bool SelfIntersects(const Ring& ring);

struct Area {
    int level = 0;       // 2 country, 4 state, 8 municipality, 9 and 10 districts
    std::string name;    // Windows-1252
    int number = 0;      // country and state number
    std::string postcode;
    std::vector<Ring> rings;
    MicroPoint low, high;  // bounding box
    long double size = 0;  // enclosed area, for the smallest-area choice
    int parent = -1;
    bool fallback = false;
    bool village = false;  // a place node's surroundings inside its municipality
};

struct PostalArea {
    std::string code;
    std::vector<Ring> rings;
    long double size = 0;
};

struct AreaModel {
    std::vector<Area> areas;  // countries first, then states, municipalities, districts
    std::vector<PostalArea> postal;

    // The smallest area of at most maxLevel that holds p; a point outside every area
    // belongs to the first country.
    int Locate(MicroPoint p, int maxLevel = 8) const;
    // The postal code at p: a postal-code boundary, else the code of p's municipality.
    std::string PostcodeAt(MicroPoint p) const;
};

// Builds the areas: boundary rings from their member ways (unclosed chains are closed, a
// self-intersecting ring drops its boundary), fallback country, state and municipality
// over the whole extent where the data has none, a district around every town, village,
// hamlet or suburb node without a boundary of its own, parents and postal codes.
AreaModel BuildAreas(const AreaSource& source, const NodeTable& nodes, const MapDesc& desc, NameEncoder& names,
                     const std::string& file, Diagnostics& diag);

}  // namespace mapc
