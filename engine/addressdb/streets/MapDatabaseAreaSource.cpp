#include "engine/addressdb/streets/MapDatabaseAreaSource.h"

#include "engine/mapdb/database/MapDatabase.h"

int32_t MapDatabaseAreaSource::GetElementAreaId(int32_t element) { return database_.GetElementAreaId(element); }

std::vector<int32_t> MapDatabaseAreaSource::GetAreasOfType(int32_t area, int level) {
    return database_.GetAreasOfType(area, level);
}
