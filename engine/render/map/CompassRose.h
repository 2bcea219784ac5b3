#pragma once
// The compass rose drawn onto a finished map frame: it turns with the map, sits 75 pixels
// above and left of the anchor in the flat view and lies on the ground under the screen
// centre, in perspective, in the tilted view.
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiTypes.h"

class IProjection;

// (round(radius cos a), round(radius sin a)), halves away from zero; a in radians.
platform::gdi::Point PolarOffset(double angle, int32_t radius);

// The rose's polylines in drawing order (ticks, letters, arrowhead, circle), in pixels.
std::vector<std::vector<platform::gdi::Point>> CompassRoseStrokes(platform::gdi::Point anchor, double rotation,
                                                                  const IProjection& projection);

// Strokes the rose with a black pen of width 2; the device context's pen is restored.
void DrawCompassRose(platform::gdi::HDC dc, platform::gdi::Point anchor, double rotation,
                     const IProjection& projection);
