#pragma once
// Completing a result's chain of areas: the area of one level above a given area, named
// after it, linked into the chain where its kind belongs.
#include <cstdint>
#include <new>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/GeoResult.h"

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

// A new result of a kind class with the source set; null when memory is short.
template <class Kind>
GeoResultPtr NewSourcedResult(const quor::IntfPtr<IRariDidCoreLink>& source) {
    auto* made = new (std::nothrow) Kind();
    if (made == nullptr) return nullptr;
    GeoResultPtr result(made);
    made->SetSource(source);
    return result;
}

// The place (kind 2) of a place id under a country code; a place that reports the code
// itself, below 100, is read under code + 100. Null when there is none.
GeoResultPtr MakeAreaPlaceResult(AddressRecordLink& link, int32_t placeId, int32_t countryCode,
                                 const quor::IntfPtr<IRariDidCoreLink>& source);
