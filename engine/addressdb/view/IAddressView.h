#pragma once
// Turns found address entries into things on the map: a city into a place, a street in a
// city into its road elements, a house number into positions, two streets into their
// crossings. The entries handed in are released by the call. All but ResolvePlace answer
// success; missing data for a street is no failure but found = false.
#include <cstdint>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"

class IAddressView {
public:
    virtual ~IAddressView() = default;
    virtual PlaceObjectPtr ResolvePlace(AddressEntryPtr city) = 0;
    [[nodiscard]] virtual bool GetStreetInPlace(AddressEntryPtr street, AddressEntryPtr city,
                                                std::vector<int32_t>& elements, bool& found) = 0;
    [[nodiscard]] virtual bool GetHouseNumberPositions(AddressEntryPtr street, AddressEntryPtr city,
                                                       uint32_t houseNumber,
                                                       std::vector<StreetPositionResultPtr>& positions,
                                                       bool& found) = 0;
    [[nodiscard]] virtual bool GetCrossingsInPlace(AddressEntryPtr street, AddressEntryPtr second,
                                                   AddressEntryPtr city, std::vector<CrossingObject>& crossings,
                                                   bool& found) = 0;
    [[nodiscard]] virtual bool GetCrossings(AddressEntryPtr street, AddressEntryPtr second,
                                            std::vector<CrossingObject>& crossings, bool& found) = 0;
};
