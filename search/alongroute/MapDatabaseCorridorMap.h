#pragma once
// The corridor queries on the open map database.
#include "search/alongroute/ICorridorMap.h"

class MapDatabase;

class MapDatabaseCorridorMap final : public ICorridorMap {
public:
    // The database outlives the handle.
    explicit MapDatabaseCorridorMap(MapDatabase& map) : map_(map) {}

    IMapElementPtr GetElement(int32_t id) override;
    // Under the database's shared lock: the search itself takes none.
    [[nodiscard]] bool FindPoisInCorridor(const std::vector<std::vector<GeoPoint>>& polylines, int width, int sideMode,
                                          const IntKeyMap& types, std::vector<CorridorHit>& out) override;

private:
    MapDatabase& map_;
};
