/*
 * Presents an open map database to the POI scans through the PoiMapSource interface. QueryElements
 * does the real work, filtering the element store's answer and passing each remaining element to
 * the callback, while the other methods forward to the database. The source holds only a
 * reference, so the database must outlive it.
 */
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
        // The store answers by leaf page; the page's other elements may lie far away.
        const GeoRectMicro& box = shape->GetRect();
        // Strict comparisons keep boxes that merely touch the edge: for a rect with x from 10 to
        // 20, a box starting at 20 is visited and one starting at 21 is not.
        if (box.x1 < rect.x0 || box.x0 > rect.x1 || box.y1 < rect.y0 || box.y0 > rect.y1) continue;
        PoiElement e;
        e.id = set->GetElementId(i);
        e.type = shape->GetElementType();
        e.box = box;
        // The element is a local of this pass, so the callback must copy whatever it wants to
        // keep.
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
