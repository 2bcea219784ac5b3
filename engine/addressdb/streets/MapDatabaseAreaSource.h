#pragma once
// The area questions of the crossing reader and the street assembly answered by the opened
// map database.
#include "engine/addressdb/elements/IStreetAreaSource.h"

class MapDatabase;

class MapDatabaseAreaSource final : public IStreetAreaSource {
public:
    explicit MapDatabaseAreaSource(MapDatabase& database) : database_(database) {}

    int32_t GetElementAreaId(int32_t element) override;
    std::vector<int32_t> GetAreasOfType(int32_t area, int level) override;
    bool GetElementPostalCode(int32_t element, std::wstring& out) override;
    bool GetRelatedAreas(int32_t area, std::vector<int32_t>& out) override;

private:
    MapDatabase& database_;
};
