#pragma once
// What the map asks of a search result to highlight it; the search result kinds implement
// it next to their GeoResult base.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

// A data-base object attached to a result: a road, an area or a POI.
class IResultObject {
public:
    virtual ~IResultObject() = default;
    virtual GeoRect GetBounds() = 0;
    virtual std::vector<int32_t> GetElementIds() = 0;
    // The position of the first nearby entry within radius metres (POIs); false for none.
    virtual bool GetFirstNearby(int32_t radius, GeoPoint& out) = 0;
};

class IHighlightResult {
public:
    virtual ~IHighlightResult() = default;
    virtual bool GetPosition(GeoPoint& out) = 0;
    // The element ids of the result's element names, in order.
    virtual std::vector<int32_t> GetElementNameIds() = 0;
    virtual std::shared_ptr<IResultObject> GetAttachedObject() = 0;
    // A street element's object resolved from its single element; null otherwise.
    virtual std::shared_ptr<IResultObject> GetResolvedObject() = 0;
};
