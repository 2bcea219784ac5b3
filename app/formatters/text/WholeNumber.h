#pragma once
// A float truncated toward zero into 32 bits, saturating where it does not fit; not a
// number gives 0. Distances come from the engine and the settings and may be anything.
#include <cstdint>

inline int32_t TruncateToInt32(float value) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (!(value == value)) return 0;
    if (value >= kLimit) return INT32_MAX;
    if (value <= -kLimit) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The same into an unsigned 32-bit value; negative values give 0.
inline uint32_t TruncateToUInt32(float value) {
    constexpr float kLimit = 4294967040.0f;  // the largest float below 2^32
    if (!(value > 0.0f)) return 0;
    if (value >= kLimit) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}
