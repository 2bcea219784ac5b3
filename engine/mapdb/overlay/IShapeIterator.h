#pragma once
// Walks the geometry of map elements forward without building element objects. The
// readers of the current element may be called only while IsValid is true; GetElementId
// answers -1 at the end.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class IShapeIterator {
public:
    virtual ~IShapeIterator() = default;
    virtual bool Next() = 0;
    virtual int32_t GetId() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Advance() = 0;
    virtual int32_t GetElementId() const = 0;
    virtual uint8_t GetTypeByte() const = 0;
    virtual int GetShapeClass() const = 0;
    virtual GeoRect GetBounds() const = 0;
    virtual int GetPointCount() const = 0;
    virtual GeoPoint GetPoint(int i) const = 0;
    virtual int GetTypeCode() const = 0;
    virtual uint32_t GetAttributes() const = 0;
};
