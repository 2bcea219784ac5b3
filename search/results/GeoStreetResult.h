#pragma once
// A street of the address database (kind 9): from a street record, or from the name record
// of the street search, whose element ids and records are looked up when first asked.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "search/address/StreetRecord.h"

class GeoStreetResult : public GeoPositionedResult {
public:
    static constexpr int kKind = 9;
    GeoStreetResult() : GeoPositionedResult(kKind) {}

    void SetStreetRecord(StreetRecordPtr record);
    void SetNameRecord(AddressEntryPtr record);
    // The record's ids, else those the address view finds for the name in the place's area.
    const std::vector<int32_t>& GetElementIds();
    // Looked up by the element ids and the name, in the place or else in the city.
    StreetRecordPtr GetStreetRecord();
    // The record of the only element id.
    StreetRecordPtr GetElementRecord();
    const AddressEntryPtr& GetNameRecord() const { return nameRecord_; }
    // The name record's position in its index; (-1, -1) without one.
    std::pair<int32_t, int32_t> GetNamePosition() const;

    // Adds attribute 11: 1 for a street of one element.
    ResultAttributes* GetAttributes() override;
    // Attaches the map object of the first element id on first use.
    IMapElementPtr GetMapObject() override;
    void GetKey(std::wstring& out) override;
    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override;

private:
    void Reset();

    std::vector<int32_t> elementIds_;
    StreetRecordPtr streetRecord_;
    StreetRecordPtr elementRecord_;
    AddressEntryPtr nameRecord_;
};

// The position a name record of the address index has there; (-1, -1) for none.
std::pair<int32_t, int32_t> NameRecordPosition(const AddressEntryPtr& record);
