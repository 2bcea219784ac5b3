/*
 * Turns a chain of road pieces into a polyline with running distances, and reads points and
 * headings back at even spacing. BuildPath fills points and cumulative in step and cuts the final
 * piece so that the path ends at the requested length; Sample interpolates over arrays of that
 * form. PointAtDistance measures by great circle and also makes BuildPath's final cut.
 */
#include "engine/positioning/matcher/PathSampler.h"

#include <cmath>
#include <cstdlib>

#include "engine/positioning/matcher/AreaMetric.h"
#include "foundation/geo/GeoDistance.h"

namespace {

// Cumulative distances closer than this mean two points on one spot.
constexpr float kSameSpot = 0.0001f;

int RoundedBearing(const RoadSegment& s) { return static_cast<int>(std::lround(GeoBearing(s.start, s.end))); }

GeoPoint Along(GeoPoint from, GeoPoint to, double r) {
    return GeoPoint{static_cast<float>(from.x + (to.x - from.x) * r), static_cast<float>(from.y + (to.y - from.y) * r)};
}

}  // namespace

void PathSampler::Sample(int index, GeoPoint& point, int16_t& heading) const {
    // Index 0 gives t = 0 and index count - 1 gives t = 1, so both ends of the path are sampled.
    // The division needs a count of at least 2.
    const float t = static_cast<float>(index) / static_cast<float>(count - 1);
    const float s = t * length;
    const float turn = static_cast<float>(endHeading - startHeading) / static_cast<float>(count - 1);
    const int h = static_cast<int>(turn * static_cast<float>(index) + static_cast<float>(startHeading));
    // Brings headings lifted past 360 back into range: from 350 to 370 with 5 samples, index 3
    // gives 365 and is stored as 5.
    heading = static_cast<int16_t>((h + 360) % 360);

    const size_t n = points.size();
    if (n == 0) return;
    if (n == 1) {
        point = points[0];
        return;
    }
    // k ends up as the far point of the stretch that holds s, and never passes the last point.
    size_t k = 1;
    while (k + 1 < n && cumulative[k] < s) ++k;
    if (s == 0.0f) {
        point = points[k - 1];
        return;
    }
    const float span = cumulative[k] - cumulative[k - 1];
    const double r = span != 0.0f ? (s - cumulative[k - 1]) / span : 1.0;
    point = Along(points[k - 1], points[k], r);
}

bool BuildPath(float length, GeoPoint start, const std::vector<RoadSegment>& pieces, std::vector<GeoPoint>& points,
               std::vector<float>& cumulative, int& startHeading, int& endHeading, RoadSegment& lastPiece) {
    points.clear();
    cumulative.clear();
    if (pieces.empty()) return false;
    const RoadSegment& first = pieces[0];
    const RoadSegment* last = &pieces[0];
    points.push_back(start);
    cumulative.push_back(0.0f);
    float travelled = 0.0f;
    bool reached = false;
    for (const RoadSegment& piece : pieces) {
        // Measured from the last point kept, not from piece.start, so the first piece counts only
        // from the start position onwards.
        const float d = AreaDistance(points.back(), piece.end);
        if (travelled + d < length) {
            travelled += d;
            if (d != 0.0f) {
                points.push_back(piece.end);
                cumulative.push_back(travelled);
                last = &piece;
                const size_t n = cumulative.size();
                if (cumulative[n - 1] - cumulative[n - 2] < kSameSpot) return false;
            }
            continue;
        }
        // With a length of 100 and pieces of 60 and 70, the first is kept whole and the second is
        // cut 40 metres in.
        points.push_back(PointAtDistance({points.back(), piece.end}, length - travelled));
        cumulative.push_back(length);
        last = &piece;
        reached = true;
        break;
    }
    if (!reached) return false;

    startHeading = RoundedBearing(first);
    endHeading = RoundedBearing(*last);
    // For 350 and 10 the difference is 340, so 10 becomes 370 and the heading climbs 20 degrees
    // instead of falling 340.
    if (std::abs(startHeading - endHeading) > 180) {
        if (startHeading < 180) startHeading += 360;
        if (endHeading < 180) endHeading += 360;
    }
    lastPiece = *last;
    return true;
}

GeoPoint PointAtDistance(const std::vector<GeoPoint>& points, double distance) {
    double acc = 0.0;
    for (size_t k = 1; k < points.size(); ++k) {
        const GeoPoint a = points[k - 1];
        const GeoPoint b = points[k];
        const double piece = GeoDistance(a.x, a.y, b.x, b.y);
        acc += piece;
        if (acc < distance && k + 1 < points.size()) continue;
        // The point is found by going back from b by the overshoot: for pieces of 30 and 50 and a
        // distance of 60, acc is 80, q is 20 and r is 0.4. A polyline that is too short gives q =
        // 0 and so b itself.
        const double q = acc - distance > 0.0 ? acc - distance : 0.0;
        const double r = piece > 0.0 ? q / piece : 0.0;
        return Along(b, a, r);
    }
    return points.empty() ? GeoPoint{} : points.back();
}
