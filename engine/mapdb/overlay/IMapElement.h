#pragma once
// One element of a map as the rest of the system sees it: a street piece, an area or a
// point of interest. Maps of the map database and the address database's additional maps
// both hand out this interface. The geometry and attribute operations are here; the name,
// area and per-element file operations join with the full element object.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class IMapElement {
public:
    virtual ~IMapElement() = default;
    virtual int32_t GetId() const = 0;
    virtual uint8_t GetTypeByte() const = 0;
    virtual int GetShapeClass() const = 0;
    virtual GeoRect GetBounds() const = 0;
    virtual int GetPointCount() const = 0;
    // i below the point count.
    virtual GeoPoint GetPoint(int i) const = 0;
    virtual uint16_t GetTypeCode() const = 0;
    virtual uint32_t GetAttributes() const = 0;
};
