#pragma once
// Icons in the tilted view: sized by their depth (1 - tilt/70 at the horizon, 1 + tilt/140
// at the bottom edge; factors between 0.8 and 1.8 are left alone) and faded toward the
// bottom and the sides (transparency 0.85 at the bottom edge, up to 0.15 more at the sides).
#include <cstdint>

#include "foundation/geo/ScreenRect.h"

struct IconTiltView {
    int32_t horizon = 0;  // pixel row, 0 or more
    int32_t height = 0;   // pixels
    int32_t width = 0;
    int32_t tilt = 0;     // degrees
};

struct IconTiltResult {
    int32_t width = 0;  // 0: not drawn
    int32_t height = 0;
    float transparency = 0.0f;
    bool shrunk = false;
};

// The icon of (width, height) pixels centred on `centre` (hundredths); the view's factors
// are kept between calls and recomputed when the view changes (drawing thread only).
IconTiltResult TiltedIconScale(ScreenPoint centre, int32_t width, int32_t height,
                               const IconTiltView& view);
