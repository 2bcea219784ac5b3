#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/GeoConstants.h"

#include "foundation/geo/GeoRect.h"

namespace {


float ToDegrees(int32_t micro) { return static_cast<float>(micro * kDegreesPerMicro); }

// The sum in 64 bits: two large longitudes must not overflow on the way.
int32_t Mid(int32_t a, int32_t b) { return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2); }

}  // namespace

GeoPointMicro GeoRectMicro::Center() const { return GeoPointMicro{Mid(x0, x1), Mid(y0, y1)}; }

GeoRect GeoRectMicro::ToGeoRect() const { return GeoRect{ToDegrees(x0), ToDegrees(y0), ToDegrees(x1), ToDegrees(y1)}; }
