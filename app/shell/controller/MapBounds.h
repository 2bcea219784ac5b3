#pragma once
// Whether a position lies on the map. Every edge of the map's rectangle counts as inside, so
// a fix on the border is never thrown away by one check and kept by the other.
#include "foundation/geo/GeoRect.h"

inline bool IsInsideMapBounds(const GeoRect& bounds, float longitude, float latitude) {
    return longitude >= bounds.x0 && longitude <= bounds.x1 && latitude >= bounds.y0 && latitude <= bounds.y1;
}
