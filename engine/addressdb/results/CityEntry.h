#pragma once
// A city found by name; its id is the result's record value. Bit 0 set: a road element
// (the id shifted right by one); clear: a place record, bit 1 choosing the place file.
#include "engine/addressdb/results/AddressEntryBase.h"

class CityEntry final : public AddressEntryBase {
public:
    explicit CityEntry(const NameSearchResult& result) : AddressEntryBase(result), id_(result.recordValue) {}
    const uint32_t* Id() const override { return &id_; }

private:
    uint32_t id_ = 0;
};
