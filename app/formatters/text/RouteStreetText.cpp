/*
 * Finds the next street name by walking the route's items and reading each item's name from the
 * map through its link id. One iterator serves both stages: it is first brought to the vehicle's
 * item and then carried on past it. An empty result means the walk ended without another name.
 */
#include "app/formatters/text/RouteStreetText.h"

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/result/RouteResult.h"

namespace {

std::wstring ItemName(IServerObject& map, const RouteElement& item) {
    const IMapElementPtr element = map.GetElement(item.linkId);
    std::wstring name;
    // When no first name can be had, the item counts as unnamed, whatever the call left in the
    // string.
    if (element && !GetFirstNameOf(*element, name)) name.clear();
    return name;
}

// The item the vehicle is matched to; null when it is on none of them.
RouteIteratorPtr FindVehicleItem(const RouteResult& route, int32_t matchedSegmentId) {
    if (matchedSegmentId == -1) return nullptr;
    for (RouteIteratorPtr walk = route.CreateIterator(); walk && walk->IsValid(); walk->Next()) {
        // The first item with the id wins, and the iterator is returned still standing on it, so
        // the caller can read that item before moving on.
        if (walk->Current()->linkId == matchedSegmentId) return walk;
    }
    return nullptr;
}

}  // namespace

std::wstring RouteStreetText(const RouteResult& route, int32_t matchedSegmentId, IServerObject& map) {
    RouteIteratorPtr walk = FindVehicleItem(route, matchedSegmentId);
    std::wstring current;
    if (walk) {
        current = ItemName(map, *walk->Current());
        walk->Next();
    } else {
        walk = route.CreateIterator();  // not on the route yet: its first street comes next
    }
    for (; walk && walk->IsValid(); walk->Next()) {
        std::wstring name = ItemName(map, *walk->Current());
        // Unnamed items and further pieces of the same street are passed over: with the vehicle on
        // the first of items named "A", "A", "", "B", the result is "B".
        if (!name.empty() && name != current) return name;
    }
    return std::wstring();
}
