#pragma once
// A clip rectangle in view coordinates (hundredths of a pixel), edges inclusive.
#include <cstdint>

struct ClipRect {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;

    bool operator==(const ClipRect&) const = default;
};
