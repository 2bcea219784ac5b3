#pragma once
// The open map database as seen by the searches around a position.
#include "engine/routing/nearby/IAreaNameSource.h"
#include "engine/routing/nearby/IElementSearchMap.h"

class MapDatabase;

class MapDatabaseSearchMap final : public IElementSearchMap, public IAreaNameSource {
public:
    explicit MapDatabaseSearchMap(MapDatabase& database) : database_(database) {}

    GeoRect GetBounds() override;
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t low, int32_t high) override;
    std::wstring GetAreaName(AreaId id) override;

private:
    MapDatabase& database_;
};
