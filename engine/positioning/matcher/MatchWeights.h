#pragma once
// How a candidate's course fit, distance and route membership add up to its score.
#include "engine/positioning/matcher/LinearFalloff.h"

struct MatchWeights {
    float courseWeight = 0.0f;
    float distanceWeight = 0.0f;
    float routeWeight = 0.0f;
    const LinearFalloff* courseFalloff = &LinearFalloff::Course();
    const LinearFalloff* distanceFalloff = &LinearFalloff::Distance();
};
