#pragma once
// A counted view of one element's geometry: its attribute record, bounding box and points.
#include <cstdint>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"

struct ElementType;

class IMapShape {
public:
    virtual ~IMapShape() = default;
    virtual uint32_t GetAttributeWord() const = 0;
    virtual uint16_t GetTypeCode() const = 0;
    virtual const GeoRectMicro* GetBoundingBox() const = 0;
    // The 16-byte attribute record.
    virtual const uint8_t* GetAttributes() const = 0;
    // The box and the rectangle share more than an edge.
    virtual bool Intersects(const GeoRectMicro& rect) const = 0;
    virtual int GetPointCount() const = 0;
    // i below the point count.
    virtual const GeoPointMicro* GetPoint(int i) const = 0;
    virtual int32_t GetId() const = 0;
};
