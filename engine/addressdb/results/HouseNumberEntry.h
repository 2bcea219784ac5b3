#pragma once
// A house number: its decimal digits as the name, A -1, B 1, C 0, the number as the id.
#include "engine/addressdb/results/AddressEntryBase.h"

class HouseNumberEntry final : public AddressEntryBase {
public:
    HouseNumberEntry(uint32_t number, const uint32_t* highlight)
        : AddressEntryBase(std::to_wstring(number), -1, 1, 0, highlight), number_(number) {}
    const uint32_t* Id() const override { return &number_; }

private:
    uint32_t number_ = 0;
};
