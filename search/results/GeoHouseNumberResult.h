#pragma once
// The house number the user chose (kind 16), from a house-number record of the address index.
#include <cstdint>
#include <memory>

#include "engine/addressdb/Forward.h"
#include "engine/routing/nearby/GeoResult.h"

class GeoHouseNumberResult : public GeoResult {
public:
    static constexpr int kKind = 16;
    GeoHouseNumberResult() : GeoResult(kKind) {}

    void SetRecord(AddressEntryPtr record);
    const AddressEntryPtr& GetRecord() const { return record_; }
    // The first word of the record's id; -1 without a record.
    int32_t GetHouseNumberId() const;

    std::unique_ptr<IResultResolver> CreateResolver() override;
    GeoResult* Duplicate() override;

private:
    AddressEntryPtr record_;
};
