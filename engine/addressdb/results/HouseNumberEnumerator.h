#pragma once
// The house numbers of a street that begin with the digits typed so far, in ascending order
// within each decade window: a typed 1 lists 1, then 10-19, then 100-199, ... It never lists
// the numbers out: it jumps from range to range of the street's merged interval lists.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"

class HouseNumberEnumerator final : public IAddressResultList {
public:
    static constexpr int kSetWords = 8;

    // prefix is the typed text as a number. With a next-digit set (256 bits) it is cleared
    // and gets the characters '0' to '9' that can follow the typed text, unless that begins
    // with 0. The creator makes the first entry with MakeCurrent.
    HouseNumberEnumerator(bool numbersAvailable, uint32_t prefix, const std::wstring& typed,
                          std::vector<HouseNumberRange> even, std::vector<HouseNumberRange> odd,
                          uint32_t* nextDigits = nullptr);

    [[nodiscard]] bool Next() override;
    AddressEntryPtr Current() const override { return current_; }
    bool HasCurrent() const override { return current_.IsValid(); }

    // The candidate becomes the current entry (none when exhausted); false with code 17
    // when the entry cannot be made.
    [[nodiscard]] bool MakeCurrent();
    bool IsExhausted() const { return window_.exhausted; }

private:
    struct Window {
        uint64_t low = 0;
        uint64_t high = 0;
        uint64_t candidate = 0;
        size_t evenCursor = 0;
        size_t oddCursor = 0;
        bool exhausted = false;
    };

    // Moves the candidate to the next existing number from it on.
    void Advance(Window& w) const;
    void FillNextDigits(uint32_t* set) const;

    uint32_t prefix_;
    uint32_t highlight_[kSetWords] = {};
    std::vector<HouseNumberRange> even_;
    std::vector<HouseNumberRange> odd_;
    Window window_;
    AddressEntryPtr current_;
};
