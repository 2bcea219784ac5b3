#pragma once
// The GUI's names for the kit's 16.16 arithmetic.
#include <cstdint>

#include "platform/gfx/Fixed16.h"

constexpr int32_t FixMul(int32_t a, int32_t b) { return gfx::Mul16(a, b); }
// 32-bit sums of coordinates wrap as on the device rather than overflow.
constexpr int32_t FixAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t FixSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// b != 0; callers guarantee it.
constexpr int32_t FixDiv(int32_t a, int32_t b) { return gfx::Div16(a, b); }

// A stream's floating-point value as 16.16 (times 65536, truncated). Values beyond the
// 32-bit range saturate and NaN gives 0, so file data cannot make the conversion undefined.
int32_t FloatToFixed(float value);
