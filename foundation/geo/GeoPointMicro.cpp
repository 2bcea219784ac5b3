#include "foundation/geo/GeoPointMicro.h"

namespace {
constexpr double kDegreesPerMicro = 0.000001;
}

GeoPoint GeoPointMicro::ToGeoPoint() const {
    return GeoPoint{static_cast<float>(x * kDegreesPerMicro), static_cast<float>(y * kDegreesPerMicro)};
}
