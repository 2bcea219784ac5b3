#pragma once
// The view coordinates of the canvas and the flag word of its drawing operations.
#include <cstdint>

#include "foundation/geo/ScreenRect.h"

// Hundredths of a pixel: a flat view position, or a tilted screen position in a 3-D view.
using ViewPoint = ScreenPoint;

// The coordinates are final screen positions: no untilting, not through the 3-D camera.
constexpr uint32_t DrawFlagScreen = 0x01;
// The kit draws without its own clip.
constexpr uint32_t DrawFlagNoClip = 0x02;
// Passed on to the kit as its anti-aliasing and no-effect bits.
constexpr uint32_t DrawFlagKitAntiAliased = 0x04;
constexpr uint32_t DrawFlagKitNoEffect = 0x08;
// The view coordinates are flat already: a 3-D view does not untilt them.
constexpr uint32_t DrawFlagFlat = 0x10;
// Line widths and circle radii keep their size at every zoom.
constexpr uint32_t DrawFlagFixedWidth = 0x20;

// Conversion modes: 0 asks for the tilted screen position, 1 stops at the flat view.
constexpr int32_t kProjectToScreen = 0;
constexpr int32_t kProjectToFlatView = 1;
