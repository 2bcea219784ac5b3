#pragma once
// The element object that the map database hands out for one element: it owns a duplicate
// of the element's shape and answers geometry and attribute queries from it.
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/overlay/IMapElement.h"

class MapDatabase;

class MapElement : public IMapElement {
public:
    // Takes an owning duplicate of the shape.
    MapElement(MapDatabase* database, const ElementShape& shape);
    MapElement(const MapElement&) = delete;
    MapElement& operator=(const MapElement&) = delete;

    int32_t GetId() const override { return shape_.GetId(); }
    uint8_t GetTypeByte() const override { return shape_.GetElementType().reserved; }
    int GetShapeClass() const override { return shape_.GetElementType().GetShapeClass(); }
    GeoRect GetBounds() const override { return shape_.GetRect().ToGeoRect(); }
    int GetPointCount() const override { return static_cast<int>(shape_.GetPointCount()); }
    GeoPoint GetPoint(int i) const override { return shape_.GetPoints()[i].ToGeoPoint(); }
    uint16_t GetTypeCode() const override { return shape_.GetElementType().typeCode; }
    uint32_t GetAttributes() const override;

    MapDatabase* GetDatabase() const { return database_; }
    const ElementShape& GetShape() const { return shape_; }

private:
    MapDatabase* database_;
    ElementShape shape_;
};
