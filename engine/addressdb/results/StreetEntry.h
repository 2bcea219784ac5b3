#pragma once
// A street found by name; its id is the street key: the record number within the name
// index block and the one in the whole index (also its record in the street index table).
#include "engine/addressdb/results/AddressEntryBase.h"

class StreetEntry final : public AddressEntryBase {
public:
    explicit StreetEntry(const NameSearchResult& result)
        : AddressEntryBase(result), key_{result.recordInBlock, result.recordInIndex} {}
    const uint32_t* Id() const override { return key_; }

private:
    uint32_t key_[2] = {};
};
