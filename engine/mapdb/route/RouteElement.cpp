#include "engine/mapdb/route/RouteElement.h"

#include <cstring>

RouteElement::RouteElement(int32_t link, float lengthMetres, const uint8_t* streetBytes, GeoPoint at, float speedKmh)
    : position(at), linkId(link), length(static_cast<int32_t>(lengthMetres)) {
    time = static_cast<int32_t>(lengthMetres / speedKmh * 3.6f);
    if (streetBytes != nullptr) std::memcpy(street, streetBytes, sizeof(street));
}
