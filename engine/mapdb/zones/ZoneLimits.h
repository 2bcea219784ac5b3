#pragma once
// Limits shared by the zone file readers.
#include <cstdint>

// The switch matrix takes N^3 bytes; no map divides itself into more zones than this.
constexpr int32_t kMaxZones = 256;
// Tile numbers are 16-bit, so a tile set never needs more bytes than this.
constexpr uint32_t kMaxTileSetBytes = 65536 / 8;
// Zones taken around each end of a route.
constexpr int kMaxZonesPerEnd = 5;
// A cost matrix entry that names no connection.
constexpr uint32_t kNoZoneCost = 0xFFFFFFFFu;
