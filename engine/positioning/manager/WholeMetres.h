#pragma once
// An altitude in whole metres, truncated toward zero. The receiver's text can give any
// float; what does not fit (or is not a number) counts as unknown.
#include <cstdint>

#include "engine/routing/position/GpsFix.h"

inline int32_t WholeMetres(float metres) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (metres > -kLimit && metres < kLimit) return static_cast<int32_t>(metres);
    return static_cast<int32_t>(GpsFix::kUnknownAltitude);
}
