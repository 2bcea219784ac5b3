#pragma once
// Points of interest of the map compiler: their descriptions (name, address, phone,
// website, opening hours) in "POIDescription.fsx".
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mapc/HouseNumbers.h"
#include "tools/mapc/Names.h"

namespace mapc {

// The longest description text kept (Windows-1252 bytes).
inline constexpr size_t kMaxPoiDescription = 1000;

struct PoiSource {
    uint32_t element = 0;
    std::string name;  // Windows-1252
    AddressSource::Details details;
};

// Lines separated by CR LF in a fixed order: name, street and number, postcode and city,
// phone, website, opening hours; a line stays empty where the data has nothing.
std::string PoiDescriptionText(const PoiSource& poi, NameEncoder& names);

// Records keyed by element id, ascending.
std::vector<uint8_t> PoiDescriptionFile(std::vector<PoiSource> pois, NameEncoder& names);

}  // namespace mapc
