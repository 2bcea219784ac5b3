#pragma once
// The name searches of the address entry: streets and cities by typed prefix, freely or
// restricted to the cities of a street, of a crossing or of one house number, the crossing
// streets and the house numbers of a street. Every search clears and fills the optional set
// of characters that may be typed next, and returns a result list or null.
#include <cstdint>
#include <string>

#include "engine/addressdb/index/Forward.h"
#include "engine/mapdb/namematch/Forward.h"

class IAddressIndex {
public:
    virtual ~IAddressIndex() = default;
    virtual void SetSearchRequest(const SearchRequestInfo& request) = 0;
    virtual const SearchRequestInfo* GetSearchRequest() const = 0;
    // Street keys are two words: record number within the block, record number in the index.
    virtual AddressResultListPtr FindStreets(const std::wstring& prefix, ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindCrossingStreets(const uint32_t* street, const std::wstring& prefix,
                                                     ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindHouseNumbers(const uint32_t* street, const std::wstring& digits,
                                                  ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindCitiesWithHouseNumber(const uint32_t* street, const uint32_t* houseNumber,
                                                           const std::wstring& prefix, uint32_t* count,
                                                           ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindCitiesOfCrossing(const uint32_t* street, const uint32_t* secondStreet,
                                                      const std::wstring& prefix, uint32_t* count,
                                                      ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindCitiesOfStreet(const uint32_t* street, const std::wstring& prefix,
                                                    uint32_t* count, ByteBitSet* next) = 0;
    virtual AddressResultListPtr FindCities(const std::wstring& prefix, ByteBitSet* next) = 0;
};
