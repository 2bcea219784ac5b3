/*
 * Answers element, rectangle and bounds queries from one shared map database, so a clone costs
 * only another reference to it. Without a database, lookups and queries give null and the bounds
 * are a default rectangle.
 */
#include "engine/routing/location/MapRetrievalHandle.h"

#include <new>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"

std::unique_ptr<IServerObject> MapRetrievalHandle::Clone() const {
    // The non-throwing new turns a failed allocation into the null that the interface allows.
    return std::unique_ptr<IServerObject>(new (std::nothrow) MapRetrievalHandle(database_));
}

IMapElementPtr MapRetrievalHandle::GetElement(int32_t id) {
    return database_ ? database_->GetElement(id) : IMapElementPtr();
}

IElementIteratorPtr MapRetrievalHandle::GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) {
    // The database's upper kind is excluded.
    return database_ ? database_->GetElements(rect, first, last + 1) : IElementIteratorPtr();
}

GeoRect MapRetrievalHandle::GetBounds() { return database_ ? database_->GetBounds() : GeoRect{}; }

bool MapRetrievalHandle::GetShape(IMapElement& element, std::vector<GeoPoint>& points) {
    return element.GetPoints(points);
}

bool MapRetrievalHandle::GetPointList(IMapElement&, std::vector<GeoPoint>& points) {
    points.clear();
    return false;
}
