/*
 * Turns a map element into a search result that carries the element and, if it has one, its first
 * name.
 */
#include "engine/routing/nearby/MapElementResult.h"

#include <new>
#include <string>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/GeoResult.h"

GeoResultPtr MakeMapElementResult(const IMapElementPtr& element) {
    if (!element) return nullptr;
    // Shape class 0 is a point; every other class becomes a street element.
    const int kind = element->GetShapeClass() != 0 ? GeoResult::kStreetElement : GeoResult::kPoi;
    GeoResultPtr result = GeoResult::Create(kind, 0);
    // Without the search services' kinds registered the base result still carries the element.
    if (!result) result = GeoResultPtr(new (std::nothrow) GeoResult(kind));
    // The nothrow allocation above can give null as well.
    if (!result) return nullptr;
    result->SetMapObject(element);
    std::wstring name;
    if (GetFirstNameOf(*element, name)) result->SetName(name.c_str());
    return result;
}
