#pragma once
// The POI scans' view of an open map database (the map itself or an overmap's map).
#include "engine/mapdb/poisearch/PoiMapSource.h"

class MapDatabase;

class MapDatabasePoiSource : public PoiMapSource {
public:
    explicit MapDatabasePoiSource(MapDatabase& db) : db_(db) {}

    void QueryElements(const GeoRectMicro& rect, const std::function<void(const PoiElement&)>& visit) override;
    [[nodiscard]] bool GetNameWithAlternates(int32_t nameRef, std::wstring& out) override;
    AreaId GetElementAreaId(int32_t id, const ElementType& type) override;
    [[nodiscard]] bool GetElementPostalCode(int32_t id, const ElementType& type, std::wstring& out) override;
    int GetRelatedAreas(AreaId id, std::vector<AreaId>& out) override;

private:
    MapDatabase& db_;
};
