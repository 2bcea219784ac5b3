#pragma once
// House numbers of the map compiler: addresses of nodes and buildings and interpolation
// ways, as the reader streams them, and the numbers they give.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/mapc/OsmReader.h"
#include "tools/mapc/Topology.h"

namespace mapc {

// The largest number the street files hold (halved numbers are 16-bit).
inline constexpr uint32_t kMaxHouseNumber = 131071;

struct HouseNumberText {
    uint32_t first = 0, last = 0;  // last > first for "12-14"
    char letter = 0;               // "12a"
};

// "12", "12a", "12 A", "12-14"; false for an empty text, "0", a number beyond
// kMaxHouseNumber or anything else ("12 1/2" gives 12 with false in exact).
bool ParseHouseNumber(const std::string& text, HouseNumberText& out, bool& exact);

class AddressSource : public OsmHandler {
public:
    struct Address {
        std::string number;  // as written
        std::string street;  // UTF-8
        int64_t node = 0;    // the node, or 0 for a building
        int64_t way = 0;     // the building, or 0 for a node
        std::vector<int64_t> refs;  // the building's nodes
        size_t line = 0;
    };
    struct Interpolation {
        std::string scheme;  // odd, even, all
        int64_t way = 0;
        std::vector<int64_t> refs;
        size_t line = 0;
    };

    void OnNode(const osmxml::Node& node, size_t line) override;
    void OnWay(const osmxml::Way& way, size_t line) override;

    // What a point of interest's description shows, UTF-8 (empty: not given).
    struct Details {
        std::string street, number, postcode, city, phone, website, hours;
        std::vector<std::string> alternates;  // alt_name, old_name
    };

    std::vector<Address> addresses;
    std::vector<Interpolation> interpolations;
    std::map<int64_t, Details> nodeDetails, wayDetails;
};

// One number at one place, for a street name.
struct PlacedNumber {
    std::string street;  // UTF-8
    uint32_t number = 0;
    char letter = 0;
    MicroPoint at;
    std::string object;  // "node 12", "way 34": what the warnings name
};

// Every address as numbers at points: a node's own point, a building's centre, and along an
// interpolation way between its numbered nodes. Problems (bad numbers, a way with one numbered end) go to diag as warnings.
std::vector<PlacedNumber> PlaceNumbers(const AddressSource& source, const NodeTable& nodes, Diagnostics& diag);

}  // namespace mapc
