/*
 * Grows, merges, tests and converts float rectangles in degrees. Intersects, Extend and Unite rely
 * on x0 <= x1 and y0 <= y1, an order that Normalize restores and a strongly negative Inflate can
 * break.
 */
#include "foundation/geo/GeoRect.h"

#include <utility>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"

GeoPoint GeoRect::Center() const { return GeoPoint{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }

// An all-zero rectangle does not count as empty: extending it by (10, 50) gives 0, 0, 10, 50, not
// the point alone.
void GeoRect::Extend(const GeoPoint& point) {
    if (point.x < x0) x0 = point.x;
    if (point.x > x1) x1 = point.x;
    if (point.y < y0) y0 = point.y;
    if (point.y > y1) y1 = point.y;
}

void GeoRect::Inflate(float dx, float dy) {
    x0 -= dx;
    x1 += dx;
    y0 -= dy;
    y1 += dy;
}

GeoRectMicro GeoRect::ToMicroDegrees() const { return GeoRectMicro{DegreesToMicro(x0), DegreesToMicro(y0), DegreesToMicro(x1), DegreesToMicro(y1)}; }

bool GeoRect::IsZero() const { return x0 == 0.0f && y0 == 0.0f && x1 == 0.0f && y1 == 0.0f; }

void GeoRect::Normalize() {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
}

// Two ranges meet when each starts no later than the other ends, and both axes must meet.
bool GeoRect::Intersects(const GeoRect& other) const {
    return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
}

void GeoRect::Unite(const GeoRect& other) {
    if (other.x0 < x0) x0 = other.x0;
    if (other.y0 < y0) y0 = other.y0;
    if (other.x1 > x1) x1 = other.x1;
    if (other.y1 > y1) y1 = other.y1;
}
