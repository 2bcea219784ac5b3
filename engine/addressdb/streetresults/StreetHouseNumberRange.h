#pragma once
// The span of a street's house numbers on each side and whether a side's numbering scheme
// changes along the street. The caller clears the two flags.
#include <cstdint>

struct StreetHouseNumberRange {
    uint32_t firstLowest = 0;
    uint32_t firstHighest = 0;
    uint32_t secondLowest = 0;
    uint32_t secondHighest = 0;
    int32_t firstScheme = 0;
    int32_t secondScheme = 0;
    uint8_t secondSchemeVaries = 0;
    uint8_t firstSchemeVaries = 0;
};
