#pragma once
// The road ahead as a polyline measured from the vehicle, and evenly spaced samples along
// it with headings turning from the first piece's to the last piece's.
#include <cstdint>
#include <vector>

#include "engine/positioning/matcher/RoadSegment.h"
#include "foundation/geo/GeoPoint.h"

struct PathSampler {
    float length = 0.0f;  // metres
    std::vector<GeoPoint> points;
    std::vector<float> cumulative;  // metres from the first point, one per point
    int startHeading = 0;
    int endHeading = 0;
    int count = 0;

    // Sample index of count, spread evenly from 0 to length; index must be below count.
    void Sample(int index, GeoPoint& point, int16_t& heading) const;
};

// The polyline from start along the pieces until length metres (flat metric) are covered.
// Headings are whole degrees of the first and the last piece used, lifted by 360 where
// that makes the turn between them the short way round. False without pieces, when the
// pieces end first, or when two points fall on the same spot.
[[nodiscard]] bool BuildPath(float length, GeoPoint start, const std::vector<RoadSegment>& pieces,
                             std::vector<GeoPoint>& points, std::vector<float>& cumulative, int& startHeading,
                             int& endHeading, RoadSegment& lastPiece);

// The point distance metres (great circle) along the polyline; the end of the last piece
// when the polyline is shorter. The polyline has at least two points.
GeoPoint PointAtDistance(const std::vector<GeoPoint>& points, double distance);
