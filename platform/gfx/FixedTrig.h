#pragma once
// Sine and cosine of 16.16 radians, as 16.16 values. Our own series, so frames are the
// same on every machine; exact at 0, pi/2 (102943), pi (205887) and 3pi/2 (308831) and
// their multiples of 2pi (411775), within one unit elsewhere.
#include <cstdint>

namespace gfx {

constexpr int32_t kFixedPiHalf = 102943;
constexpr int32_t kFixedPi = 205887;
constexpr int32_t kFixedThreePiHalf = 308831;
constexpr int32_t kFixedTwoPi = 411775;
// pi / 180 in 16.16, truncated, as callers convert degrees.
constexpr int32_t kFixedDegree = 1143;

int32_t FixedSin(int32_t radians);
int32_t FixedCos(int32_t radians);

}  // namespace gfx
