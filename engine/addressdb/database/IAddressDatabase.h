#pragma once
// The address data of one opened map: the place lookups, opening and closing, and the
// long-lived query objects. Lookups return null (with the thread's error record set) when
// the data they need is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/places/Forward.h"
#include "engine/addressdb/places/RegionEntry.h"
#include "foundation/geo/GeoRect.h"

class IAddressIndex;
class IAddressView;
class NextLetterSet;
struct AddressAvailability;

class IAddressDatabase {
public:
    virtual ~IAddressDatabase() = default;

    virtual std::vector<RegionEntryPtr> ListRegionsOfCountry(int32_t country) = 0;
    virtual std::vector<RegionEntryPtr> ListPostalRegionsOfCountry(int32_t country, int32_t code) = 0;
    virtual RegionEntryPtr GetRegion(uint16_t number, int32_t code) = 0;
    virtual RegionEntryPtr GetPostalRegion(int32_t postalRegion, int32_t code) = 0;
    // With a set, the set is cleared and filled with the characters that may follow prefix.
    virtual PostalCodeCursorPtr FindPostalCodes(const std::wstring& prefix, uint16_t number,
                                                NextLetterSet* nextLetters) = 0;
    virtual FullPostalCodeCursorPtr FindFullPostalCodes(const std::wstring& prefix, uint16_t code,
                                                        NextLetterSet* nextLetters) = 0;
    virtual GeoRect GetCityArea(uint16_t number, const std::wstring& postalCode, int32_t subArea) = 0;
    virtual PlaceObjectPtr GetPlace(int32_t code) = 0;

    // mapPath: a file of the map directory. False when the map has no city index.
    [[nodiscard]] virtual bool Open(const std::wstring& mapPath) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    virtual void ResetSearchCache() = 0;
    virtual AddressAvailability GetAvailability() = 0;
    // Null (error 17) when out of memory.
    virtual std::unique_ptr<IAddressIndex> CreateAddressIndex() = 0;
    virtual std::unique_ptr<IAddressView> CreateAddressView() = 0;
};
