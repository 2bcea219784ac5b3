#pragma once
// A house number as the map data stores it: a number and an optional capital-letter suffix
// (12A), six bytes without padding. Number 0 means no number.
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct HouseNumber {
    uint32_t number = 0;
    uint16_t suffix = 0;  // character code of the capital letter, 0 for none

    bool IsEmpty() const { return number == 0; }
    bool HasSuffix() const { return suffix != 0; }

    // A decimal number from the start of text (leading blanks and a sign as the wide integer
    // conversion takes them), then a letter suffix when the number is not 0. *end (when given)
    // is set just behind the digits: the suffix letter is not consumed.
    static HouseNumber Parse(const wchar_t* text, const wchar_t** end = nullptr);
    // For numbers that differ: a's number minus b's, plus a's letter position (A = 1); for equal
    // numbers: the suffix difference when both have one, 1 when only one has, else 0. Taken
    // in 64 bits: a card's numbers may use all 32 bits.
    static int64_t Difference(const HouseNumber& a, const HouseNumber& b);
    // "12", "12A".
    std::wstring Format() const;

    friend bool operator==(const HouseNumber& a, const HouseNumber& b) {
        return a.number == b.number && a.suffix == b.suffix;
    }
    friend bool operator<(const HouseNumber& a, const HouseNumber& b) {
        return a.number != b.number ? a.number < b.number : a.suffix < b.suffix;
    }
    friend bool operator>(const HouseNumber& a, const HouseNumber& b) { return b < a; }
    friend bool operator<=(const HouseNumber& a, const HouseNumber& b) { return !(b < a); }
    friend bool operator>=(const HouseNumber& a, const HouseNumber& b) { return !(a < b); }
};
#pragma pack(pop)

static_assert(sizeof(HouseNumber) == 6);
