#pragma once
// A walk over a calculated route's elements. Every component that follows a route (the
// tracker, the advisor, the map view) holds one; clones share the route's element list.
#include <list>
#include <vector>

#include "engine/mapdb/route/JunctionQuery.h"
#include "engine/mapdb/route/RouteElement.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/RefCntPtr.h"

class IRouteIterator;
using RouteIteratorPtr = quor::RefCntPtr<IRouteIterator>;

// Names an element (or a junction link) by its link and the point where it begins.
struct RouteShapeKey {
    GeoPoint point;
    int32_t linkId = 0;
};

class IRouteIterator {
public:
    virtual ~IRouteIterator() = default;
    // One element on; false when that leaves the route.
    virtual bool Next() = 0;
    // Never null: an all-zero element where there is none.
    virtual const RouteElement* Current() = 0;
    virtual bool IsValid() const = 0;
    // The other links at the current element's junction, passable ones first.
    virtual void GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) = 0;
    // The polyline of an element passed so far or of a link at the current junction.
    [[nodiscard]] virtual bool GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) = 0;
    // A new walk from the route's first element.
    virtual RouteIteratorPtr CreateIterator() = 0;
    // A new walk standing where this one stands.
    virtual RouteIteratorPtr Clone() = 0;
    virtual bool Previous() = 0;
    virtual int Count() const = 0;
    // Never null: the element after the current one, or the all-zero element. Its polyline
    // and attribute word are complete only once a walk has stood on it.
    virtual const RouteElement* PeekNext() = 0;
};
