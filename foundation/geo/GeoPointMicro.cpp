#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoConstants.h"

namespace {
}

GeoPoint GeoPointMicro::ToGeoPoint() const {
    return GeoPoint{static_cast<float>(x * kDegreesPerMicro), static_cast<float>(y * kDegreesPerMicro)};
}
