/*
 * Computes distances and bearings between points given in degrees. The two great-circle functions
 * build the cosine of the central angle in different ways and share ArcLength, which turns it into
 * metres. The flat distance scales the differences in degrees directly, and GeoBearing takes its
 * angle from that distance.
 */
#include "foundation/geo/GeoDistance.h"

#include <algorithm>
#include <cmath>

#include "foundation/geo/GeoConstants.h"

namespace {

constexpr double kSmallAngle = 0.004;  // rad

// acos of the clamped cosine, on the sphere, never negative.
double ArcLength(double c) {
    // Rounding can push the cosine for equal points just past 1, where acos gives NaN; the clamp
    // turns that into 0.
    const double d = std::acos(std::clamp(c, -1.0, 1.0)) * kEarthRadius;
    return d < 0.0 ? 0.0 : d;
}

}  // namespace

double GeoDistance(double lon1, double lat1, double lon2, double lat2) {
    const double phi1 = lat1 * kDegToRad;
    const double phi2 = lat2 * kDegToRad;
    const double lambda1 = lon1 * kDegToRad;
    const double lambda2 = lon2 * kDegToRad;
    const double c = std::cos(phi1) * std::cos(phi2) * std::cos(lambda2 - lambda1) + std::sin(phi1) * std::sin(phi2);
    return ArcLength(c);
}

double SinSmall(double x) { return std::fabs(x) < kSmallAngle ? x : std::sin(x); }

double CosFromSin(double x) {
    const double s = SinSmall(x);
    return std::sqrt(1.0 - s * s);
}

double GeoDistanceNear(double lon1, double lat1, double lon2, double lat2) {
    // With e = cos(lat2 - lat1) and b = cos(lat1 + lat2), (e + b) / 2 is cos(lat1) cos(lat2) and
    // (e - b) / 2 is sin(lat1) sin(lat2).
    const double a = CosFromSin((lon2 - lon1) * kDegToRad);
    const double b = std::cos((lat1 + lat2) * kDegToRad);
    const double e = CosFromSin((lat2 - lat1) * kDegToRad);
    // Product-to-sum form of cos(lat1) cos(lat2) cos(dlon) + sin(lat1) sin(lat2).
    return ArcLength((((e + b) * a) + e - b) * 0.5);
}

double GeoDistanceFlat(GeoPoint p, float lon, float lat) {
    // A degree of longitude shrinks with the cosine of the latitude, to half at 60 degrees. Only
    // p's latitude counts, so swapping the points can change the result slightly.
    const double k = std::cos(static_cast<double>(p.y * kDegToRadF));
    const double dx = static_cast<double>(lon - p.x) * kDegToRad * k * kEarthRadius;
    const double dy = static_cast<double>(lat - p.y) * kDegToRad * kEarthRadius;
    return std::sqrt(dx * dx + dy * dy);
}

double GeoBearing(GeoPoint from, GeoPoint to) {
    const double d = GeoDistanceFlat(from, to.x, to.y);
    // Also keeps the division by d below from dividing by zero.
    if (d == 0.0) return 0.0;
    const float dlon = to.x - from.x;
    const float dlat = to.y - from.y;
    const double s = std::clamp(static_cast<double>(std::fabs(dlat * kDegToRadF)) * kEarthRadius / d, -1.0, 1.0);
    const double a = std::asin(s) * kRadToDeg;
    // Here a is the angle off the east-west axis, 0 to 90, and the signs pick the quadrant: for a
    // = 30, north-east gives 60, south-east 120, south-west 240 and north-west 300.
    if (dlon >= 0.0f) return dlat >= 0.0f ? 90.0 - a : 90.0 + a;
    return dlat < 0.0f ? 270.0 - a : 270.0 + a;
}

float GeoViewDistance(GeoPoint p, float lon, float lat, const GeoRect& view, float w, float h) {
    // The view needs a non-zero extent on both axes. If 800 units show 2 degrees, 0.5 degrees
    // become 200 units.
    const float ex = (lon - p.x) * w / (view.x1 - view.x0);
    const float ey = (lat - p.y) * h / (view.y1 - view.y0);
    return std::sqrt(ex * ex + ey * ey);
}
