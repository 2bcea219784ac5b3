#pragma once
// Whether a position lies on the map: the west and south edges belong to it, the east and
// north edges to the neighbour.
#include "foundation/geo/GeoRect.h"

inline bool IsInsideMapBounds(const GeoRect& bounds, float longitude, float latitude) {
    return longitude >= bounds.x0 && longitude < bounds.x1 && latitude >= bounds.y0 && latitude < bounds.y1;
}
