#pragma once
// One RDS group: blocks A (the PI code) to D.
#include <cstdint>

struct RdsGroup {
    uint16_t a = 0;
    uint16_t b = 0;
    uint16_t c = 0;
    uint16_t d = 0;

    bool operator==(const RdsGroup&) const = default;
};
