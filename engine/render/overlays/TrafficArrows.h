#pragma once
// The geometry of the arrows along traffic lines: where they go along a screen polyline, and
// the outline of one arrow.
#include <functional>
#include <vector>

#include "engine/render/canvas/DrawFlags.h"

// Distance between arrow tips along a line, in pixels.
constexpr double kTrafficArrowSpacing = 60.0;

// Calls draw (tail, tip) for an arrow every 60 pixels along the line (pixels, tips rounded
// to whole pixels); true when it placed one.
bool PlaceTrafficArrows(const std::vector<ScreenPoint>& line, const std::function<void(ScreenPoint, ScreenPoint)>& draw);

// The outline of the arrow from `from` to `to` (pixels), in hundredths of a pixel: 7 points,
// or 10 with a second head pointing backwards.
std::vector<ViewPoint> TrafficArrowOutline(ScreenPoint from, ScreenPoint to, bool doubleHead);
