#pragma once
// Small calculations on headings and fix positions shared by the matcher's rules.
#include <cstddef>
#include <vector>

#include "engine/routing/position/GpsFix.h"
#include "foundation/geo/GeoPoint.h"

// |a - b| folded into 0..180.
int HeadingDifference(int a, int b);

// Both truncated coordinates are multiples of 360 and 90: every position within one degree
// of (0, 0) counts as no position at all.
bool IsNullPosition(GeoPoint p);
inline GeoPoint FixPosition(const GpsFix& fix) { return GeoPoint{fix.longitude, fix.latitude}; }
inline bool IsNullPosition(const GpsFix& fix) { return IsNullPosition(FixPosition(fix)); }

// Index i of the polyline piece from point i - 1 to point i nearest to p (squared degrees;
// ties go to the later piece); 0 for fewer than two points or when the first point is
// nearer than every piece.
size_t NearestPiece(GeoPoint p, const std::vector<GeoPoint>& polyline);
// Great-circle metres from p's closest point on its nearest piece to the polyline's end.
double RemainingLength(GeoPoint p, const std::vector<GeoPoint>& polyline);
