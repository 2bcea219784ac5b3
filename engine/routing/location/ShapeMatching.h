#pragma once
// Matching points onto link shapes: the snapped position, the distance along the shape and
// the distance of a point to a shape.
#include <cstdint>
#include <vector>

#include "engine/routing/location/LinkPosition.h"
#include "foundation/geo/GeoPoint.h"

// The position of p on the shape; the shape is not empty. With avoidEnds (a position that
// stands for the whole link) a shape of two or more points never gives an end vertex.
LinkPosition SnapOntoShape(GeoPoint p, const std::vector<GeoPoint>& shape, int32_t linkId, bool avoidEnds = false);
// Metres along the shape from its first vertex to c, which lies on it; 0 below two points.
double OffsetAlongShape(GeoPoint c, const std::vector<GeoPoint>& shape);
// Metres of the whole shape, measured as OffsetAlongShape measures.
double ShapeLength(const std::vector<GeoPoint>& shape);
// Metres from p to the nearest point of the shape; the shape is not empty.
double DistanceToShape(GeoPoint p, const std::vector<GeoPoint>& shape);
