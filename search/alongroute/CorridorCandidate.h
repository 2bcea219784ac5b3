#pragma once
// A POI found beside one chunk of the route, with the element it names and its distance
// from the vehicle along the route; and the order in which the candidates of a chunk are
// handed out.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/pointers/RefCntPtr.h"
#include "search/alongroute/ICorridorMap.h"

// Secondary POI codes for which, of two POIs of one category facing each other across a
// motorway, the one on the left (side 0) is kept rather than the one on the right.
inline constexpr int32_t kSideSwapCodes[] = {3, 23, 30, 40, 48, 54, 56, 61, 63, 66, 71};

struct CorridorCandidate {
    CorridorHit hit;
    IMapElementPtr element;
    // Metres from the vehicle: along and perpendicular distance plus the item's offset.
    int32_t ranking = 0;

    // None when the element is missing or was met before in this run (it is remembered).
    static std::optional<CorridorCandidate> Make(const CorridorHit& hit, ICorridorMap& map, std::set<int32_t>& seen,
                                                 const std::vector<int32_t>& offsets);

    struct Less {
        bool operator()(const CorridorCandidate& a, const CorridorCandidate& b) const;
    };
};

using CorridorCandidateSet = std::multiset<CorridorCandidate, CorridorCandidate::Less>;

// 0 when the element's secondary code is one of the side-swap codes, else 1.
int32_t PreferredSide(ICorridorMap& map, IMapElement& element);
