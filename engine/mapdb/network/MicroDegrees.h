#pragma once
// Millionths of a degree of coordinates read from map files. GeoRect::ToMicroDegrees rounds
// the same way but expects real coordinates; a file may hold any float (or the no-position
// value), whose plain conversion to int32 would be undefined.
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/GeoRectMicro.h"

// False, out unchanged, for a point that is no coordinate (beyond +-2000 degrees, NaN).
bool ToMicroChecked(GeoPoint p, GeoPointMicro& out);
// Each value clamped to +-2000 degrees first (NaN as 0).
GeoRectMicro ToMicroClamped(const GeoRect& r);
