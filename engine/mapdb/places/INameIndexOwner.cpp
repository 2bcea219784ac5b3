/*
 * Supplies the default country rectangle from the area database, or zeros when the owner has none.
 */
#include "engine/mapdb/places/INameIndexOwner.h"

#include "engine/mapdb/areas/AreaDatabase.h"

GeoRectMicro INameIndexOwner::CountryRectangle(uint16_t country) const {
    const AreaDatabase* areas = GetAreaDatabase();
    return areas != nullptr ? areas->FindCountryRect(country) : GeoRectMicro{};
}
