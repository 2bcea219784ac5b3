#pragma once
// Value helpers on the integer rectangles and points: pixels (ScreenRect, ScreenPoint)
// and millionths of a degree (GeoRectMicro, GeoPointMicro) share the same arithmetic.
#include <cstdint>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/ScreenRect.h"

// Swaps left and right when right < left, and top and bottom when bottom < top.
void NormalizeRect(ScreenRect& rect);
void NormalizeRect(GeoRectMicro& rect);

// Adds d.x to left and right and d.y to top and bottom.
void OffsetRect(ScreenRect& rect, ScreenPoint d);
void OffsetRect(GeoRectMicro& rect, GeoPointMicro d);

// left -= d.x, right += d.x, top -= d.y, bottom += d.y; a negative delta shrinks.
void InflateRect(ScreenRect& rect, ScreenPoint d);
void InflateRect(GeoRectMicro& rect, GeoPointMicro d);

ScreenPoint AddPoints(ScreenPoint a, ScreenPoint b);
GeoPointMicro AddPoints(GeoPointMicro a, GeoPointMicro b);

// (b.x - a.x)^2 + (b.y - a.y)^2 with the differences taken in double.
double PointDistanceSquared(ScreenPoint a, ScreenPoint b);
double PointDistanceSquared(GeoPointMicro a, GeoPointMicro b);

GeoPointMicro MakePoint(int32_t x, int32_t y);
