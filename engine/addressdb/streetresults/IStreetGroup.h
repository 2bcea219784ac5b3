#pragma once
// Several road elements that a search found under one street name, listed as one entry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"

class IStreetGroup {
public:
    virtual ~IStreetGroup() = default;
    // Resolves first when that is still to do and more than one id is held.
    virtual const std::vector<int32_t>& GetRepresentativeIds() = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual const std::vector<int32_t>& Resolve() = 0;
    virtual const std::wstring& GetPostalCodeFilter() const = 0;
    virtual int32_t GetArea() const = 0;
    virtual bool HasHouseNumbers(uint32_t variant) = 0;
    virtual bool ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) = 0;
    virtual bool HasHouseNumber(const HouseNumber& number, uint32_t variant) = 0;
    virtual std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                                    const HouseNumber& number, uint32_t variant) = 0;
    virtual std::vector<CrossingObjectPtr> GetCrossings() = 0;
};
