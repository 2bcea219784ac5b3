/*
 * Finds the point where two map shapes touch and converts between degrees and a flat plane in
 * metres around a reference point. The two conversions are inverses up to rounding, provided both
 * get the same reference. They treat the earth as a sphere: kMetresPerDegree is the length of one
 * degree on a circle of kEarthRadius, and kDegreesPerMetre is its reciprocal.
 */
#include "engine/addressdb/elements/AddressGeometry.h"

#include <cmath>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapShape.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr double kMetresPerDegree = 111132.86273636513;
constexpr double kEarthRadius = 6367444.0;
constexpr double kDegreesPerRadian = 57.29577951307855;
constexpr double kDegreesPerMetre = 8.998238627e-06;

// At the poles the cosine shrinks to about zero and the division in FromLocalMetres would lose its
// meaning. A NaN latitude fails both comparisons and is refused too.
bool UsableLatitude(float latitude) { return latitude > -90.0f && latitude < 90.0f; }

}  // namespace

GeoPointMicro CommonEndPoint(MapDatabase& database, int32_t a, int32_t b, int index) {
    const IMapShapePtr first = database.GetShape(a);
    const IMapShapePtr second = database.GetShape(b);
    if (first == nullptr || second == nullptr) return {};
    const int countA = first->GetPointCount();
    const int countB = second->GetPointCount();
    // Both counts must be positive before any point is dereferenced, as countB - 1 is used as an
    // index.
    if (countA <= 0 || countB <= 0) return {};
    const GeoPointMicro bFirst = *second->GetPoint(0);
    const GeoPointMicro bLast = *second->GetPoint(countB - 1);
    if (index == -1) {
        std::vector<GeoPointMicro> ends{*first->GetPoint(0)};
        if (countA > 1) ends.push_back(*first->GetPoint(countA - 1));
        for (const GeoPointMicro& p : ends) {
            if (p == bFirst || p == bLast) return p;
        }
        return {};
    }
    // Here an inner point of a may match as well, but b is still compared only by its two ends.
    if (index < 0 || index >= countA) return {};
    const GeoPointMicro p = *first->GetPoint(index);
    return (p == bFirst || p == bLast) ? p : GeoPointMicro{};
}

bool SetFromList(const std::vector<int32_t>& list, std::set<int32_t>& out) {
    if (list.empty()) return false;
    out.clear();
    out.insert(list.begin(), list.end());
    return !out.empty();
}

void ToLocalMetres(const GeoPoint& reference, const std::vector<GeoPoint>& points, std::vector<LocalPoint>& out) {
    if (!UsableLatitude(reference.y)) return;
    out.clear();
    // Degrees of longitude shorten with the cosine of the latitude. At latitude 60 the factor is
    // 0.5, so a point 0.01 degrees east and 0.01 north of the reference lands near (556, 1111).
    const double scale = std::cos(reference.y * kRadiansPerDegree) * kMetresPerDegree;
    for (const GeoPoint& p : points) {
        const float dx = p.x - reference.x;
        const float dy = p.y - reference.y;
        out.emplace_back(static_cast<float>(dx * scale), static_cast<float>(dy * kMetresPerDegree));
    }
}

void FromLocalMetres(const GeoPoint& reference, const std::vector<LocalPoint>& points, std::vector<GeoPoint>& out) {
    if (!UsableLatitude(reference.y)) return;
    out.clear();
    const double radius = std::cos(reference.y * kRadiansPerDegree) * kEarthRadius;
    const double originLongitude = reference.x * static_cast<double>(kRadiansPerDegree);
    for (const LocalPoint& p : points) {
        // Dividing by the radius of the reference's circle of latitude gives radians, so the
        // origin is added in radians before the sum is turned into degrees.
        const double lon = (p.first / radius + originLongitude) * kDegreesPerRadian;
        const double lat = p.second * kDegreesPerMetre + reference.y;
        out.push_back({static_cast<float>(lon), static_cast<float>(lat)});
    }
}

// f must not be 0.
LocalPoint ScaleDown(const LocalPoint& p, float f) {
    const float inverse = 1.0f / f;
    return {p.first * inverse, p.second * inverse};
}

LocalPoint ScaleUp(const LocalPoint& p, float f) { return {p.first * f, p.second * f}; }
