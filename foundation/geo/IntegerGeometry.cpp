/*
 * Gives pixel rectangles and rectangles in millionths of a degree one set of arithmetic.
 * Overloaded accessors name the four values of either type, the templates reach the values through
 * them, and the public overloads just pick the types. A change to a template therefore affects
 * both units.
 */
#include "foundation/geo/IntegerGeometry.h"

#include <utility>

namespace {

// Both rectangle types keep their four values in the same order.
int32_t& Left(ScreenRect& r) { return r.left; }
int32_t& Top(ScreenRect& r) { return r.top; }
int32_t& Right(ScreenRect& r) { return r.right; }
int32_t& Bottom(ScreenRect& r) { return r.bottom; }
// Top is y0, the south side, so a normalized geographic rectangle has south <= north.
int32_t& Left(GeoRectMicro& r) { return r.x0; }
int32_t& Top(GeoRectMicro& r) { return r.y0; }
int32_t& Right(GeoRectMicro& r) { return r.x1; }
int32_t& Bottom(GeoRectMicro& r) { return r.y1; }

template <class Rect>
void Normalize(Rect& r) {
    // Each axis is swapped on its own: {5, 1, 2, 9} becomes {2, 1, 5, 9}.
    if (Right(r) < Left(r)) std::swap(Left(r), Right(r));
    if (Bottom(r) < Top(r)) std::swap(Top(r), Bottom(r));
}

// The sums are plain 32-bit additions, so values and delta must leave room for the result.
template <class Rect, class Point>
void Offset(Rect& r, Point d) {
    Left(r) += d.x;
    Right(r) += d.x;
    Top(r) += d.y;
    Bottom(r) += d.y;
}

// The width changes by twice d.x: left 10 and right 20 become 7 and 23 for 3. For -6 they become
// 16 and 14, crossed, and are not put back in order here.
template <class Rect, class Point>
void Inflate(Rect& r, Point d) {
    Left(r) -= d.x;
    Right(r) += d.x;
    Top(r) -= d.y;
    Bottom(r) += d.y;
}

template <class Point>
double DistanceSquared(Point a, Point b) {
    // Widening comes before subtracting: longitudes 360,000,000 millionths apart have a square far
    // beyond 32 bits.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return dx * dx + dy * dy;
}

}  // namespace

void NormalizeRect(ScreenRect& rect) { Normalize(rect); }
void NormalizeRect(GeoRectMicro& rect) { Normalize(rect); }
void OffsetRect(ScreenRect& rect, ScreenPoint d) { Offset(rect, d); }
void OffsetRect(GeoRectMicro& rect, GeoPointMicro d) { Offset(rect, d); }
void InflateRect(ScreenRect& rect, ScreenPoint d) { Inflate(rect, d); }
void InflateRect(GeoRectMicro& rect, GeoPointMicro d) { Inflate(rect, d); }
ScreenPoint AddPoints(ScreenPoint a, ScreenPoint b) { return ScreenPoint{a.x + b.x, a.y + b.y}; }
GeoPointMicro AddPoints(GeoPointMicro a, GeoPointMicro b) { return GeoPointMicro{a.x + b.x, a.y + b.y}; }
double PointDistanceSquared(ScreenPoint a, ScreenPoint b) { return DistanceSquared(a, b); }
double PointDistanceSquared(GeoPointMicro a, GeoPointMicro b) { return DistanceSquared(a, b); }
GeoPointMicro MakePoint(int32_t x, int32_t y) { return GeoPointMicro{x, y}; }
