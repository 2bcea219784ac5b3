#pragma once
// The shape view over an element shape that someone else keeps (a result set's current
// element); valid only as long as that shape.
#include "engine/mapdb/overlay/IMapShape.h"

class ElementShape;

class MapShapeView : public IMapShape {
public:
    explicit MapShapeView(const ElementShape* shape) : shape_(shape) {}

    uint32_t GetAttributeWord() const override;
    uint16_t GetTypeCode() const override;
    const GeoRectMicro* GetBoundingBox() const override;
    const uint8_t* GetAttributes() const override;
    bool Intersects(const GeoRectMicro& rect) const override;
    int GetPointCount() const override;
    const GeoPointMicro* GetPoint(int i) const override;
    int32_t GetId() const override;

    // Along each axis: the same low value, or one low value strictly inside the other range.
    static bool Overlaps(const GeoRectMicro& box, const GeoRectMicro& rect);

protected:
    const ElementShape* shape_;
};
