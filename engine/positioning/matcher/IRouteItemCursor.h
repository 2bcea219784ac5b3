#pragma once
// The matcher's view of a calculated route: a cursor over its items in route order, each
// with its map element and attribute word, and the item's shape in driving direction.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"

struct RouteItemRecord {
    int32_t elementId = 0;
    uint32_t attributes = 0;  // bits 9-10: the one-way code
};

class IRouteItemCursor {
public:
    virtual ~IRouteItemCursor() = default;
    virtual bool IsValid() const = 0;
    virtual RouteItemRecord Current() const = 0;
    // The item's shape points in route order; false when it has none.
    [[nodiscard]] virtual bool GetShape(const RouteItemRecord& item, std::vector<GeoPoint>& out) = 0;
    // Moves on; whether there is a current item afterwards.
    virtual bool Next() = 0;
};
