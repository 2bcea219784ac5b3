#include "engine/mapdb/route/RouteElement.h"

#include <cstring>

RouteElement::RouteElement(int32_t link, float lengthMetres, const uint8_t* streetBytes, GeoPoint at, float speedKmh)
    : position(at), linkId(link), length(static_cast<int32_t>(lengthMetres)) {
    // In double and multiplied first: 50 m at 36 km/h is 5 s, not 4.9999995.
    time = static_cast<int32_t>(static_cast<double>(lengthMetres) * 3.6 / static_cast<double>(speedKmh));
    if (streetBytes != nullptr) std::memcpy(street, streetBytes, sizeof(street));
}
