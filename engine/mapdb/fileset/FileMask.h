#pragma once
// Bits of the map's file mask: which optional data files of the file set are available.
#include <cstdint>

namespace filemask {
constexpr uint32_t kAdas = 0x001;
constexpr uint32_t kSignposts = 0x002;
constexpr uint32_t kPoiDescriptions = 0x004;
constexpr uint32_t kCountries = 0x008;
constexpr uint32_t kFederalStates = 0x010;
constexpr uint32_t kHouseNumbers = 0x020;
constexpr uint32_t kEntryPoints = 0x040;
constexpr uint32_t kLaneConnectivity = 0x080;
constexpr uint32_t kJunctionViews = 0x100;
constexpr uint32_t kTimeZones = 0x200;
}  // namespace filemask
