#pragma once
// The address stage of the map compiler: named roads grouped into streets, their crossings,
// and the street files and name indexes the address search reads. This stage decides the
// content; the bytes come from the format writers.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/mapc/Areas.h"
#include "tools/mapc/HouseNumbers.h"
#include "tools/mapc/Topology.h"

namespace mapc {

// Segments of one name and municipality further apart than this are two streets.
inline constexpr double kStreetGapMetres = 500;
// Flag of a street's representative element in the element store.
inline constexpr uint32_t kRepresentativeFlag = 0x4000;

// A road segment as the address stage sees it.
struct AddressRoad {
    uint32_t id = 0;       // element id
    std::string name;      // name text, Windows-1252, with its route and alternate marks
    int area = 0;          // model index of the smallest area (districts included)
    std::vector<MicroPoint> points;
    int64_t firstNode = 0, lastNode = 0;
    int roadClass = 6;     // 0 fastest
};

struct Street {
    std::string name;      // Windows-1252, as written in the data
    std::string key;       // folded for search
    int municipality = 0;  // model index
    int block = 0;         // (country << 8) | state
    int group = 0;         // streets of one name and municipality share a group
    std::vector<uint32_t> elements;       // ascending
    std::map<int, std::vector<uint32_t>> byArea;  // area number -> elements, ascending
    uint32_t representative = 0;
    int roadClass = 6;  // the best of its elements
    uint32_t record = 0;  // record number in the street index (also within its block)
    std::map<int32_t, std::set<uint32_t>> numbers;  // area number -> house numbers
    std::set<std::string> alternates;               // folded alt_name and old_name
};

struct Crossing {
    size_t first = 0, second = 0;  // street indexes, first < second
    struct Point {
        uint32_t firstElement = 0, secondElement = 0;
        std::vector<uint32_t> areas;  // area numbers: the municipality, and a district
        MicroPoint at;
    };
    std::vector<Point> points;
};

// Folds a Windows-1252 name for the name indexes: capitals, every sign a blank.
std::string FoldName(const std::string& cp1252);
// The name before the route numbers and alternates of a name text.
std::string BaseName(const std::string& nameText);
// The alternate names of a name text.
std::vector<std::string> AlternateNames(const std::string& nameText);

class AddressStage {
public:
    // areaNumbers: the area number of each area of the model.
    AddressStage(const AreaModel& areas, std::vector<int32_t> areaNumbers, Diagnostics& diag)
        : areas_(areas), areaNumbers_(std::move(areaNumbers)), diag_(diag) {}

    // Groups the roads into streets and finds their crossings; before the element files,
    // which carry the representative flag.
    // numbers: street names in Windows-1252.
    void BuildStreets(const std::vector<AddressRoad>& roads, const NodeTable& nodes, const std::vector<PlacedNumber>& numbers);
    bool IsRepresentative(uint32_t element) const { return representatives_.count(element) != 0; }
    // Populations of places by name (Windows-1252): larger towns come first in city searches.
    void SetPopulations(std::map<std::string, int64_t> populations) { populations_ = std::move(populations); }

    // The street files and name indexes, appended in a fixed order; their lines to the manifest.
    void AddFiles(std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, std::string& manifest) const;

    const std::vector<Street>& streets() const { return streets_; }
    const std::vector<Crossing>& crossings() const { return crossings_; }

private:
    int Municipality(int area) const;
    int BlockOf(int area) const;
    int32_t AreaNumber(int area) const { return areaNumbers_[static_cast<size_t>(area)]; }
    void AttachNumbers(const std::vector<AddressRoad>& roads, const std::vector<PlacedNumber>& numbers);
    std::vector<uint8_t> HouseNumberFile() const;

    const AreaModel& areas_;
    std::vector<int32_t> areaNumbers_;
    Diagnostics& diag_;
    std::vector<Street> streets_;  // in record order
    std::vector<Crossing> crossings_;
    std::set<uint32_t> representatives_;
    std::string numberLines_;  // manifest lines of the placed house numbers
    struct SideNumber {
        double along = 0;  // share of the element's length from its first point
        uint32_t number = 0;
        char letter = 0;
        bool left = false;
    };
    struct ElementNumbers {
        double length = 0;  // metres
        std::vector<SideNumber> numbers;
    };
    std::map<uint32_t, ElementNumbers> elementNumbers_;
    std::map<std::string, int64_t> populations_;
};

}  // namespace mapc
