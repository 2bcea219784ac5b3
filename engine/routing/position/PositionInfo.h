#pragma once
// The vehicle position handed from positioning to the rest of the system: the newest fix
// and where the map matcher put it on the road network. A plain value like GpsFix.
#include <array>
#include <cstdint>

#include "engine/routing/position/GpsFix.h"
#include "foundation/geo/GeoPoint.h"

struct PositionInfo : GpsFix {
    static constexpr int kPredictedCount = 10;

    // Results of GetFixState.
    static constexpr int kFixStateNoData = 0;
    static constexpr int kFixStateNoFix = 1;
    static constexpr int kFixStateFix = 2;

    GeoPoint matchedPoint;  // on the matched segment, else the raw position
    GeoPoint segmentStart;
    GeoPoint segmentEnd;
    int32_t segmentId = -1;  // -1: not matched
    int32_t segmentId2 = -1;
    int16_t matchedHeading = 0;  // compass degrees
    int16_t matchedSpeed = 0;    // km/h
    uint8_t matchFlag = 0;       // 1: matchedPoint lies on a road of the map
    // Only records made by the map matcher fill these; zero otherwise.
    std::array<GeoPoint, kPredictedCount> predictedPoints{};
    std::array<int16_t, kPredictedCount> predictedHeadings{};
    std::array<int16_t, kPredictedCount> predictedSpeeds{};
    uint8_t onRoute = 0;
    int16_t deadReckoned = 0;  // 1: moved along the route without a measured position

    // kFixStateNoData, kFixStateNoFix or kFixStateFix, from hdop. A fix at exactly 0/0
    // counts as none; a dead-reckoned position counts as a fix.
    int GetFixState() const;

    bool IsMatched() const { return segmentId != -1 && matchFlag != 0; }
};
