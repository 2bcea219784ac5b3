#pragma once
// The entries an ADAS record yields.
#include <cstdint>
#include <string>

struct AdasGroupEntry {
    int32_t group = 0;
    int32_t flag = 0;
    int32_t signCode = 0;
};

struct AdasSignRef {
    int32_t flag = 0;
    int32_t value = 0;
    int32_t enumeration = -1;  // -1: no sign of the element's list fits
    uint8_t enumerationFlag = 0;
};

struct AdasTextEntry {
    int32_t low = 0;     // bits 0-1 of the entry word
    int32_t middle = 0;  // bits 2-11
    int32_t high = 0;    // bits 12-14
    std::wstring text;
};
