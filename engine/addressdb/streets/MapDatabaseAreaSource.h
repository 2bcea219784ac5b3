#pragma once
// The crossing reader's area questions answered by the opened map database.
#include "engine/addressdb/streets/ICrossingAreaSource.h"

class MapDatabase;

class MapDatabaseAreaSource final : public ICrossingAreaSource {
public:
    explicit MapDatabaseAreaSource(MapDatabase& database) : database_(database) {}

    int32_t GetElementAreaId(int32_t element) override;
    std::vector<int32_t> GetAreasOfType(int32_t area, int level) override;

private:
    MapDatabase& database_;
};
