#pragma once
// Completing a result's chain of areas: the area of one level above a given area, named
// after it, linked into the chain where its kind belongs.
#include <cstdint>

#include "engine/routing/nearby/Forward.h"

class AddressRecordLink;

// Area levels of the address chains and their result kinds.
inline constexpr int kAreaLevel9 = 9;
inline constexpr int kAreaLevel3 = 3;
inline constexpr int kAreaLevel20 = 20;
inline constexpr int kAreaLevel1 = 1;
inline constexpr int kAreaLevel2 = 2;

// head: the chain's head, replaced by made when made comes below it. True when made was
// linked in, or when the chain already holds a result of the kind; false when head is of
// the kind itself, or there is no such area or name (made is then dropped).
[[nodiscard]] bool AddAreaAncestor(GeoResultPtr& head, int kind, int32_t areaId, int level, AddressRecordLink* areas,
                                   GeoResultPtr made);
