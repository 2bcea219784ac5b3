/*
 * Reads straight from the walk's current element and keeps no copy; an invalid cursor yields an
 * empty record or no shape.
 */
#include "engine/positioning/service/RouteIteratorCursor.h"

RouteItemRecord RouteIteratorCursor::Current() const {
    if (!IsValid()) return RouteItemRecord{};
    const RouteElement* element = walk_->Current();
    return RouteItemRecord{element->linkId, element->attributes};
}

bool RouteIteratorCursor::GetShape(const RouteItemRecord& item, std::vector<GeoPoint>& out) {
    if (!IsValid()) return false;
    const RouteElement* element = walk_->Current();
    // A record kept from an element with another link id gets no shape.
    if (element->linkId != item.elementId) return false;
    if (!element->polyline.empty()) {
        out = element->polyline;
        return true;
    }
    return walk_->GetShape(RouteShapeKey{element->position, element->linkId}, out) && !out.empty();
}
