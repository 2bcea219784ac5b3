#pragma once
// Times of route items and routes. Speeds come from tables in which a forbidden class or
// an empty entry reads 0; such a speed counts as 1 km/h so that every time stays finite.
#include <cstdint>

namespace itemtime {

constexpr double kSecondsPerMetreAtKmh = 3.6;
constexpr float kHoursPerMetreAtKmh = 0.001f;

inline float UsableSpeed(float speed) { return speed > 0.0f ? speed : 1.0f; }

inline int32_t Seconds(float length, float speed) {
    return static_cast<int32_t>(static_cast<double>(length) * kSecondsPerMetreAtKmh / UsableSpeed(speed));
}

inline float Hours(float length, float speed) { return length / UsableSpeed(speed) * kHoursPerMetreAtKmh; }

}  // namespace itemtime
