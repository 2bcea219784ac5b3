#pragma once
// The map retrieval handle that a location keeps: a clonable handle on the open map, which
// answers element lookups, rectangle queries and the map's bounds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class IServerObject {
public:
    // The kind range of road elements.
    static constexpr int32_t kFirstRoadKind = 1001;
    static constexpr int32_t kLastRoadKind = 1100;

    virtual ~IServerObject() = default;
    // A new handle on the same map; null when none can be had.
    virtual std::unique_ptr<IServerObject> Clone() const = 0;
    // Null when no element has the id.
    virtual IMapElementPtr GetElement(int32_t id) = 0;
    // Elements in the rectangle whose kinds lie in first .. last, both included.
    virtual IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) = 0;
    virtual GeoRect GetBounds() = 0;
    // Replaces points with the element's shape; false when it has none.
    [[nodiscard]] virtual bool GetShape(IMapElement& element, std::vector<GeoPoint>& points) = 0;
    // The element's separate point list; false when it has none.
    [[nodiscard]] virtual bool GetPointList(IMapElement& element, std::vector<GeoPoint>& points) = 0;
};
