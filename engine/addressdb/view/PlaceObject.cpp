/*
 * Keeps what was found for a city and works out its bounding rectangle only when someone asks,
 * from the database it was given a reference to.
 */
#include "engine/addressdb/view/PlaceObject.h"

#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementShape.h"

PlaceObject::PlaceObject(std::wstring name, std::wstring displayName, int16_t attribute, int32_t element,
                         int32_t area, std::wstring postalCode, const GeoRectMicro& rect, bool rectKnown,
                         bool placeRecord, MapDatabase& database)
    : name_(std::move(name)),
      displayName_(std::move(displayName)),
      attribute_(attribute),
      element_(element),
      area_(area),
      postalCode_(std::move(postalCode)),
      rect_(rect),
      rectKnown_(rectKnown),
      placeRecord_(placeRecord),
      database_(database) {
    // Cuts only a longer code: 20 characters become the first 16, and 16 or fewer stay whole.
    if (postalCode_.size() > kMaxPostalCode) postalCode_.resize(kMaxPostalCode);
}

// The first request may write members, so it is not const; later ones return the stored rectangle
// without the database.
const GeoRectMicro& PlaceObject::GetBoundingRect() {
    if (!rectKnown_) {
        ElementShape shape;
        database_.GetElementStore().GetElementShape(element_, shape);
        rect_ = shape.GetRect();
        rectKnown_ = true;
    }
    return rect_;
}
