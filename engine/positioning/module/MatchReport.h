#pragma once
// What the map matcher made of the newest batch, for the positioning service's report
// listeners: the position, every candidate it weighed and the roads it looked ahead on.
#include <vector>

#include "engine/positioning/matcher/MatchCandidate.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/GeoPoint.h"

struct MatchReport {
    PositionInfo position;
    // Best first; each keeps the candidate's fields without its segment and predictions.
    std::vector<MatchCandidateBase> candidates;
    std::vector<std::vector<GeoPoint>> lookAheadPaths;
};
