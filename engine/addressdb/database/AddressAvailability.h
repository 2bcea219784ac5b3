#pragma once
// Which address data of the open map is usable, one byte each; all 0 while closed.
#include <array>
#include <cstdint>

struct AddressAvailability {
    static constexpr size_t kGlobalPois = 0;
    static constexpr size_t kPostalCodes = 1;
    static constexpr size_t kGeoStreets = 2;
    static constexpr size_t kFullPostalCodes = 3;
    static constexpr size_t kStreets = 4;
    static constexpr size_t kCrossingsAndHouseNumbers = 5;

    std::array<uint8_t, 6> bytes{};

    void Clear() { bytes.fill(0); }
};

// The feature record the searches read: the database's bytes, with the street lookup
// offered when the map's street files are.
inline AddressAvailability SearchFeatureRecord(AddressAvailability available) {
    available.bytes[AddressAvailability::kGeoStreets] = available.bytes[AddressAvailability::kStreets];
    return available;
}
