#pragma once
// The speed limit of the road the vehicle is on and the driver's speed against it, both in
// the country's unit.
#include <cstdint>

struct SpeedLimitInfo {
    static constexpr int32_t kDefaultCountry = 17;

    int32_t link = -1;  // -1: the link has no speed-limit data
    int32_t country = kDefaultCountry;
    int32_t limit = -1;  // 1 to 997; -1 when the map gives none
    int32_t speed = 0;
    int32_t excess = -1;  // speed - limit; -1 without limit
    bool milesPerHour = false;
    bool linkFlag = false;  // bit 0 of the link's attribute word
    int32_t condition = 0;  // nonzero: the limit holds only under this condition
};
