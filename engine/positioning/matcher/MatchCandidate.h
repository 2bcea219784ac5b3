#pragma once
// One place the fix may belong to: a point on a map piece, a dead-reckoned point, or the
// fix itself (a raw candidate). Each history entry keeps a list of them, best first.
#include <cstdint>

#include "engine/positioning/matcher/RoadSegment.h"
#include "engine/routing/position/GpsFix.h"
#include "foundation/geo/GeoPoint.h"

struct MatchCandidateBase {
    static constexpr float kNoDistance = -1.0f;
    static constexpr int32_t kRawQualityUsed = 100;

    GeoPoint point;
    GeoPoint segmentStart;  // travel order; (0, 0) for raw candidates
    GeoPoint segmentEnd;
    int32_t segmentId = -1;
    int32_t segmentId2 = -1;
    int16_t heading = 0;
    int16_t speed = 0;  // km/h
    uint8_t onMapPiece = 0;
    float distance = kNoDistance;  // metres from the fix to the piece
    uint8_t onRoute = 0;
    float score = 0.0f;
    int32_t rawQuality = 0;  // kRawQualityUsed on the raw candidate used when nothing was kept
    int16_t deadReckoned = 0;

    MatchCandidateBase() = default;
    MatchCandidateBase(const MatchCandidateBase&) = default;
    MatchCandidateBase& operator=(const MatchCandidateBase&) = default;
    virtual ~MatchCandidateBase() = default;
};

struct MatchCandidate : MatchCandidateBase {
    static constexpr int kPredictions = 10;

    RoadSegment segment;
    // Filled on the best candidate only.
    GeoPoint predictedPoints[kPredictions] = {};
    int16_t predictedHeadings[kPredictions] = {};
    int16_t predictedSpeeds[kPredictions] = {};

    // The fix alone: its position, course and speed, off the map.
    static MatchCandidate Raw(const GpsFix& fix);
};
