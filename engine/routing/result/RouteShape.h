#pragma once
// Pure calculations on an element's polyline: the segment nearest to a point, cutting
// the polyline at a point, the length from a point to its end, and the element's
// attribute word merged from the map's word and the element's own flag bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"

// Index i (1 .. n - 1) of the segment from point i - 1 to point i nearest to p; 0 for
// fewer than two points. Equal distances go to the later segment.
size_t NearestShapeSegment(const std::vector<GeoPoint>& shape, GeoPoint p);

// Drops the points before the segment nearest to p and moves its first point to p.
// Polylines of fewer than two points are left as they are.
void CutShapeStart(std::vector<GeoPoint>& shape, GeoPoint p);
// Moves the end of the segment nearest to p to p and drops the points after it.
void CutShapeEnd(std::vector<GeoPoint>& shape, GeoPoint p);

// Metres along the polyline from the point of it nearest to p to its end.
double ShapeLengthToEnd(const std::vector<GeoPoint>& shape, GeoPoint p);

// The map's attribute word with the bits the route search knows better (bits 0-10, 28
// and 29) taken from the element's flag bytes.
uint32_t MergeElementFlags(uint32_t mapWord, const uint8_t flags[3]);

// The bits a junction link keeps from the road graph's word over the map's word.
inline constexpr uint32_t kGraphJunctionBits =
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 28) | (1u << 29);
