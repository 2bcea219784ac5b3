#pragma once
// Looking up the map object of an element id, and the position a result stores, without
// running the kind's own attribute hooks.
#include <cstdint>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/geo/GeoPoint.h"
#include "search/address/AddressRecordLink.h"

// Ids with bit 27 clear carry a name index in bits 28 to 31; ids with bit 27 set (overmap
// elements) are used as they are.
inline int32_t MapElementIdOf(int32_t elementId) {
    constexpr uint32_t kUnchangedId = 1u << 27;
    constexpr uint32_t kNameIndexBits = 0xF0000000u;
    const uint32_t id = static_cast<uint32_t>(elementId);
    return static_cast<int32_t>((id & kUnchangedId) != 0 ? id : id & ~kNameIndexBits);
}

inline IMapElementPtr LookUpMapObject(AddressRecordLink& link, int32_t elementId) {
    return link.GetMapObject(MapElementIdOf(elementId));
}

// Attribute 4, or (0, 0).
inline GeoPoint StoredPosition(GeoResult& result) {
    GeoPoint p;
    return result.GeoResult::GetAttributes()->GetPoint(ResultAttributes::kPosition, p) ? p : GeoPoint{};
}

// Attribute 4 := (x, y) when both are non-zero, else removed.
inline void StorePosition(GeoResult& result, float x, float y) {
    ResultAttributes& attributes = *result.GeoResult::GetAttributes();
    if (x != 0.0f && y != 0.0f) attributes.SetPoint(ResultAttributes::kPosition, GeoPoint{x, y});
    else attributes.Remove(ResultAttributes::kPosition);
}
