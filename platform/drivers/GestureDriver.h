#pragma once
// The gesture driver "GES1:" of the touch panel: one request starts recording a gesture,
// another hands back the code of the gesture recognised since, as 4 bytes.
#include <cstdint>

namespace platform {

inline constexpr wchar_t kGestureDriverName[] = L"GES1:";

// No input, no output.
constexpr uint32_t kGestureStart = 0;
// No input; 4 bytes out: the recognised gesture's code.
constexpr uint32_t kGestureResult = 1;
constexpr uint32_t kGestureCodeSize = 4;

}  // namespace platform
