#include "engine/mapdb/poisearch/MapDatabasePoiSource.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/names/NameFile.h"

void MapDatabasePoiSource::QueryElements(const GeoRectMicro& rect,
                                         const std::function<void(const PoiElement&)>& visit) {
    std::unique_ptr<ElementResultSet> set = db_.GetElementStore().QueryRect(rect);
    if (!set) return;
    const int count = set->GetCount();
    for (int i = 0; i < count; ++i) {
        const ElementShape* shape = set->GetElement(i);
        if (shape == nullptr || shape->GetRecord() == nullptr) continue;
        PoiElement e;
        e.id = set->GetElementId(i);
        e.type = shape->GetElementType();
        e.box = shape->GetRect();
        visit(e);
    }
}

bool MapDatabasePoiSource::GetNameWithAlternates(int32_t nameRef, std::wstring& out) {
    return db_.GetNames().GetNameWithAlternates(nameRef, out);
}

AreaId MapDatabasePoiSource::GetElementAreaId(int32_t id, const ElementType& type) {
    return db_.GetElementAreaId(id, type);
}

bool MapDatabasePoiSource::GetElementPostalCode(int32_t id, const ElementType& type, std::wstring& out) {
    return db_.GetElementPostalCode(id, type, out);
}

int MapDatabasePoiSource::GetRelatedAreas(AreaId id, std::vector<AreaId>& out) {
    return db_.GetRelatedAreas(id, out);
}
