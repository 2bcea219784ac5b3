/*
 * Copies the link id and shape points of each route item while the object is constructed.
 */
#include "engine/routing/display/RouteShape.h"

#include <algorithm>
#include <utility>

RouteShape::RouteShape(RouteResult route, bool withShapes) : route_(std::move(route)) {
    if (!withShapes || !route_.route) return;
    const RouteIteratorPtr it = route_.CreateIterator();
    if (!it) return;
    // A negative count would become a huge size_t, hence the clamp to 0.
    items_.reserve(static_cast<size_t>(std::max(it->Count(), 0)));
    for (bool valid = it->IsValid(); valid; valid = it->Next()) {
        const RouteElement* item = it->Current();
        RouteShapeItem& entry = items_.emplace_back();
        entry.linkId = item->linkId;
        // The entry stays whatever GetShape returns.
        static_cast<void>(it->GetShape(RouteShapeKey{item->position, item->linkId}, entry.points));
    }
}
