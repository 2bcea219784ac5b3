#pragma once
// Predicts where the vehicle will be during the coming second: follows the road (the route
// when the match is on it, else the area's pieces) from the matched point for the distance
// the vehicle will cover and samples ten points along it, with headings and speeds.
#include <cstdint>
#include <vector>

#include "engine/positioning/matcher/MatchCandidate.h"
#include "engine/positioning/matcher/RoadSegment.h"
#include "foundation/geo/GeoPoint.h"

class MapArea;
class RouteSegments;
struct MatchedPosition;

class MotionInterpolator {
public:
    static constexpr int kSamples = MatchCandidate::kPredictions;

    MotionInterpolator(MapArea& area, RouteSegments& route) : area_(area), route_(route) {}

    // Nothing happens for an entry without candidates.
    void Update(const MatchedPosition& cur, bool ignoreOneWay);
    // All ten samples at the end of the last prediction, or at the best candidate when
    // there is none.
    void Fill(const MatchedPosition& cur);

    const GeoPoint* PredictedPoints() const { return predictedPoints_; }
    const int16_t* PredictedHeadings() const { return predictedHeadings_; }
    const int16_t* PredictedSpeeds() const { return predictedSpeeds_; }
    bool HasPrediction() const { return hasPrediction_; }
    float GetPredictedDistance() const { return predictedDistance_; }

private:
    MapArea& area_;
    RouteSegments& route_;
    std::vector<RoadSegment> pieces_;
    RoadSegment segment_;
    GeoPoint point_;
    float predictedDistance_ = 0.0f;
    GeoPoint endPoint_;
    int16_t endHeading_ = 0;
    int16_t endSpeed_ = 0;
    bool hasPrediction_ = false;
    GeoPoint previousPoint_;
    int previousSpeed_ = -1;
    int previousEndHeading_ = -1;
    GeoPoint predictedPoints_[kSamples] = {};
    int16_t predictedHeadings_[kSamples] = {};
    int16_t predictedSpeeds_[kSamples] = {};
};
