/*
 * Moves points by metres and returns degrees. Longitude goes through OffsetLongitude in each
 * variant, while latitude uses one constant factor; the variants round the latitude differently,
 * so their results are not always bit for bit equal.
 */
#include "foundation/geo/GeoOffset.h"

#include <cmath>

#include "foundation/geo/GeoConstants.h"

namespace {

float OffsetLongitude(float lon, float lat, double dx) {
    const float r = lat * kDegToRadF;
    // A parallel has the radius R cos(lat), so at 60 degrees the same dx covers twice the degrees
    // it does at the equator. The result is not wrapped at 180.
    return static_cast<float>((dx / (std::cos(static_cast<double>(r)) * kEarthRadius) + lon * kDegToRadF) * kRadToDeg);
}

}  // namespace

void GeoOffsetPoint(float lon, float lat, int32_t dx, int32_t dy, float& outLon, float& outLat) {
    const float r = lat * kDegToRadF;
    outLon = OffsetLongitude(lon, lat, dx);
    outLat = static_cast<float>(dy) * kLatDegreesPerMetre + r * kRadToDegF;
}

void GeoOffsetPointOf(GeoPoint p, int32_t dx, int32_t dy, float& outLon, float& outLat) {
    outLon = OffsetLongitude(p.x, p.y, dx);
    outLat = static_cast<float>(dy) * kLatDegreesPerMetre + p.y;
}

GeoPoint GeoOffsetPointF(GeoPoint p, float dx, float dy) {
    return GeoPoint{OffsetLongitude(p.x, p.y, dx), dy * kLatDegreesPerMetre + p.y};
}

GeoRect GeoRectAround(GeoPoint centre, int32_t halfSize) {
    GeoRect rect;
    GeoOffsetPointOf(centre, -halfSize, -halfSize, rect.x0, rect.y0);
    GeoOffsetPointOf(centre, halfSize, halfSize, rect.x1, rect.y1);
    return rect;
}
