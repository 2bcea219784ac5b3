#pragma once
// The GUI's names for the kit's 16.16 arithmetic.
#include <cstdint>

#include "platform/gfx/Fixed16.h"

constexpr int32_t FixMul(int32_t a, int32_t b) { return gfx::Mul16(a, b); }
// b != 0; callers guarantee it.
constexpr int32_t FixDiv(int32_t a, int32_t b) { return gfx::Div16(a, b); }
