#pragma once
// Small geometry helpers of the address queries: where two road elements meet, and a local
// plane in metres around a reference point (longitude scaled by the cosine of its latitude).
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoPointMicro.h"

class MapDatabase;

// A point of the local plane: x east, y north, in metres.
using LocalPoint = std::pair<float, float>;

// The point where a and b meet. index -1: the first equal pair of end points, in the order
// a-first/b-first, a-first/b-last, a-last/b-first, a-last/b-last; else point index of a when it
// equals b's first or last point. (0, 0) when there is none.
GeoPointMicro CommonEndPoint(MapDatabase& database, int32_t a, int32_t b, int index);

// Clears out and inserts every value; an empty list leaves out untouched. Whether out is not
// empty.
bool SetFromList(const std::vector<int32_t>& list, std::set<int32_t>& out);

// Both do nothing (out as it was) unless the reference latitude lies strictly between -90 and
// 90; otherwise out is replaced.
void ToLocalMetres(const GeoPoint& reference, const std::vector<GeoPoint>& points, std::vector<LocalPoint>& out);
void FromLocalMetres(const GeoPoint& reference, const std::vector<LocalPoint>& points, std::vector<GeoPoint>& out);

// (x / f, y / f) as products with 1 / f, and (x * f, y * f).
LocalPoint ScaleDown(const LocalPoint& p, float f);
LocalPoint ScaleUp(const LocalPoint& p, float f);
