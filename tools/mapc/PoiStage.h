#pragma once
// Points of interest of the map compiler: their descriptions (name, address, phone,
// website, opening hours) in "POIDescription.fsx".
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mapc/HouseNumbers.h"
#include "tools/mapc/Mapping.h"
#include "tools/mapc/Names.h"

namespace mapc {

// The longest description text kept (Windows-1252 bytes).
inline constexpr size_t kMaxPoiDescription = 1000;

struct PoiSource {
    uint32_t element = 0;
    std::string name;  // Windows-1252
    AddressSource::Details details;
    int code = 0;  // its POI type code
    std::vector<std::string> alternates;  // alt_name, old_name; Windows-1252
};

// Lines separated by CR LF in a fixed order: name, street and number, postcode and city,
// phone, website, opening hours; a line stays empty where the data has nothing.
std::string PoiDescriptionText(const PoiSource& poi, NameEncoder& names);

// Records keyed by element id, ascending.
std::vector<uint8_t> PoiDescriptionFile(std::vector<PoiSource> pois, NameEncoder& names);

// "GlobalPois.fsr": every named POI under its group, the lowest code of the category rules
// of its category (the codes of one category form one group), with its own code as member,
// name, element id and class 100 (its own name), and a record of class 1 for each of its
// alternate names (the search marks those hits as alternate names); keyed by group, then
// name and element id.
// The map's POI type index is this file.
std::vector<uint8_t> GlobalPoiFile(const std::vector<PoiSource>& pois, const MappingTable& table);

// The program's category file from data/map/poi-categories.txt: section "General" with
// NumCat and Cat_N (the codes, then "|"), one section of UTF-8 names per language. False with
// "file:line: message" for a line it cannot read, a code that no category rule of the
// mapping table has, or a category rule's code that no category lists.
bool PoiCategoryFile(const std::string& text, const std::string& file, const MappingTable& table, std::string& out,
                     std::string& error);

}  // namespace mapc
