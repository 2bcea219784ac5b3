#pragma once
// Small calculations on headings and fix positions shared by the matcher's rules.
#include "engine/routing/position/GpsFix.h"
#include "foundation/geo/GeoPoint.h"

// |a - b| folded into 0..180.
int HeadingDifference(int a, int b);

// Both truncated coordinates are multiples of 360 and 90: every position within one degree
// of (0, 0) counts as no position at all.
bool IsNullPosition(GeoPoint p);
inline GeoPoint FixPosition(const GpsFix& fix) { return GeoPoint{fix.longitude, fix.latitude}; }
inline bool IsNullPosition(const GpsFix& fix) { return IsNullPosition(FixPosition(fix)); }
