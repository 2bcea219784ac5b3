#pragma once
// What the caller of the address index searches for besides the typed text: country and
// region, the kind of city, and the matcher settings.
#include <cstdint>

struct SearchRequestInfo {
    uint32_t countryCode = 0;  // 0: no country filter
    uint32_t regionCode = 0;   // 16 bits: first attribute in the high byte, second in the low byte
    uint32_t kindCode = 0;     // third attribute when kindMode is 1
    uint32_t kindMode = 0;     // 0: no kind admitted, 1: only kindCode, 2: every kind
    uint32_t maskA = 0;        // priority pass: stages of both masks
    uint32_t maskB = 1;        // main pass
    uint32_t matcherFlag = 0;  // used as a byte
};
