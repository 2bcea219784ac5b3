#pragma once
// Search costs: the magnitude is the cost, a negative sign marks a path over an avoided link.
// Every heap, meeting and stop test orders costs this way.
#include <cmath>
#include <limits>

namespace searchcost {

constexpr float kImpassable = -std::numeric_limits<float>::max();

inline float Add(float a, float b) {
    const float magnitude = std::fabs(a) + std::fabs(b);
    return (a < 0.0f || b < 0.0f) ? -magnitude : magnitude;
}

// A clean path beats an avoided one; among clean paths the smaller, among avoided paths the
// smaller magnitude (the greater value). Equal costs are never better.
inline bool IsBetter(float a, float b) {
    if (a >= 0.0f) return b < 0.0f || a < b;
    return b < 0.0f && a > b;
}

}  // namespace searchcost
