#pragma once
// The 13-bit link attribute word as the search reads it, and the vehicle types it tells apart.
#include <cstdint>

namespace linkword {

constexpr int kClassMask = 31;      // bits 0-4: class 0-31, 8-15 urban, 16 ferry
constexpr int kFerry = 16;
constexpr int kCrawlClass = 24;
constexpr uint16_t kToll = 0x20;
constexpr uint16_t kBit10 = 0x400;
constexpr uint16_t kBit11 = 0x800;
constexpr uint16_t kBit12 = 0x1000;
constexpr int kWordCount = 8192;

inline int RoadClass(uint16_t word) { return word & kClassMask; }

}  // namespace linkword

namespace vehicle {

constexpr int kCar = 2;  // what every car type counts as
constexpr int kCycling = 9;
constexpr int kWalking = 12;

}  // namespace vehicle
