#include "engine/addressdb/streets/MapDatabaseAreaSource.h"

#include "engine/mapdb/database/MapDatabase.h"

int32_t MapDatabaseAreaSource::GetElementAreaId(int32_t element) { return database_.GetElementAreaId(element); }

std::vector<int32_t> MapDatabaseAreaSource::GetAreasOfType(int32_t area, int level) {
    return database_.GetAreasOfType(area, level);
}

bool MapDatabaseAreaSource::GetElementPostalCode(int32_t element, std::wstring& out) {
    out.clear();
    if (!database_.GetElementPostalCode(element, database_.ReadElementType(element), out)) {
        out.clear();
        return false;
    }
    return true;
}

bool MapDatabaseAreaSource::GetRelatedAreas(int32_t area, std::vector<int32_t>& out) {
    out.clear();
    return database_.GetRelatedAreas(area, out) != 0 && !out.empty();
}
