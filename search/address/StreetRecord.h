#pragma once
// A street of the address database as the street results read it: a road element found by
// its id (a street-element record) or a named street of several elements (a street record).
// Both answer alike, so the results hold either.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"

class StreetRecord {
public:
    // The address records of a house number are limited to this many.
    static constexpr uint32_t kMaxAddressRecords = 5000;

    virtual ~StreetRecord() = default;
    virtual std::wstring GetName() = 0;
    // The postal code of the street.
    virtual std::wstring GetInfoText() = 0;
    // The element the record stands for; bits 28 to 31 may carry a name index.
    virtual int32_t GetElementId() = 0;
    virtual std::vector<int32_t> GetElementIds() = 0;
    // Where the number lies on the street; at most maxCount records.
    virtual std::vector<StreetPositionResultPtr> GetAddressRecords(const HouseNumber& number, uint32_t maxCount) = 0;
    virtual std::vector<CrossingObjectPtr> GetCrossings() = 0;
};
using StreetRecordPtr = std::shared_ptr<StreetRecord>;

// Adapters over the address database's street objects; null for a null object.
StreetRecordPtr MakeStreetRecord(StreetPtr street);
StreetRecordPtr MakeStreetRecord(StreetGroupPtr group);
