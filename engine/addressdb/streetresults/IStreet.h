#pragma once
// One named street of the map as a street search hands it out: a road element and the
// index of one of its names (the street id), answering the address dialogs' questions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/streetresults/StreetHouseNumberRange.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"

class IStreet {
public:
    // Bits 28 to 31 of a street id: the name index; 15 stands for no particular name.
    static constexpr uint32_t kElementMask = 0x0FFFFFFFu;
    static constexpr uint32_t kNoNameIndex = 15;
    static constexpr uint32_t kNoName = kNoNameIndex << 28;

    virtual ~IStreet() = default;
    virtual uint32_t GetId() = 0;
    virtual const wchar_t* GetName() = 0;
    virtual const wchar_t* GetFirstName() = 0;
    virtual uint16_t GetNameKind() = 0;
    virtual const wchar_t* GetPostalCode() = 0;
    virtual const wchar_t* GetTypeName() = 0;
    virtual uint16_t GetTypeCode() = 0;
    // Level -1: the street's own area alone.
    virtual void GetAreaIds(std::vector<int32_t>& out, int level) = 0;
    virtual bool IsListedStreet() = 0;
    virtual const std::vector<int32_t>& GetElementIds() = 0;
    virtual std::vector<CrossingObjectPtr> GetCrossings() = 0;
    // variant goes unchanged to the map's house-number reads.
    virtual bool HasHouseNumbers(uint32_t variant) = 0;
    virtual bool HasHouseNumber(const HouseNumber& number, uint32_t variant) = 0;
    virtual bool GetHouseNumberRange(StreetHouseNumberRange& out, uint32_t variant) = 0;
    virtual bool ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) = 0;
    virtual std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                                    const HouseNumber& number, uint32_t variant) = 0;
    virtual bool GetAreaNames(int level, std::vector<std::wstring>& out) = 0;
};
