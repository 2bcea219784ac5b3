#pragma once
// One entry of the position history: the fix and what the matcher made of it.
#include <vector>

#include "engine/positioning/matcher/MatchCandidate.h"
#include "engine/routing/position/GpsFix.h"

struct MatchedPosition {
    GpsFix fix;
    std::vector<MatchCandidate> candidates;  // best first; empty when unmatched
    bool matched = false;
    bool drApplies = false;   // dead reckoning could take over for this fix
    float drDistance = 0.0f;  // metres dead-reckoned since the last good match

    bool HasCandidate() const { return !candidates.empty(); }
    const MatchCandidate& Best() const { return candidates.front(); }
};
