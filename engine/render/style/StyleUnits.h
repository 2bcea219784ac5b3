#pragma once
// Conversions the style code shares: style colours (0x00BBGGRR) to the kit's 0x00RRGGBB,
// and view points (hundredths) to whole pixels.
#include <cstdint>

#include "engine/render/view/ScreenRounding.h"
#include "foundation/geo/ScreenRect.h"
#include "platform/gdi/GdiTypes.h"

inline uint32_t KitRgb(uint32_t c) { return (c & 0xFF) << 16 | ((c >> 8) & 0xFF) << 8 | ((c >> 16) & 0xFF); }

inline platform::gdi::Point PixelOf(ScreenPoint p) {
    return platform::gdi::Point{RoundHundredths(p.x), RoundHundredths(p.y)};
}
