#pragma once
// Distances and bearings on a sphere of radius 6367444 m; arguments in degrees.
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

// Great-circle distance in metres.
double GeoDistance(double lon1, double lat1, double lon2, double lat2);
// The same quantity in a form that stays accurate for short distances (within a map
// region: its cosines are only right up to 90 degrees of difference).
double GeoDistanceNear(double lon1, double lat1, double lon2, double lat2);
// Planar approximation in metres, for short ranges.
double GeoDistanceFlat(GeoPoint p, float lon, float lat);

// x when |x| < 0.004 rad, else sin x.
double SinSmall(double x);
// sqrt(1 - SinSmall(x)^2).
double CosFromSin(double x);

// Compass bearing in degrees, 0 north, clockwise; 0 when the points coincide.
double GeoBearing(GeoPoint from, GeoPoint to);

// Distance between p and (lon, lat) in the units of a view of width w and height h
// that shows the rectangle view.
float GeoViewDistance(GeoPoint p, float lon, float lat, const GeoRect& view, float w, float h);
