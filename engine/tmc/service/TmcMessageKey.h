#pragma once
// What makes two received messages the same message: a newer one with this key replaces
// or cancels the older.
#include <compare>
#include <cstdint>

struct TmcMessageKey {
    uint8_t countryCode = 0;
    uint8_t tableNumber = 0;
    uint16_t location = 0;
    uint8_t direction = 0;
    uint8_t updateClass = 0;

    auto operator<=>(const TmcMessageKey&) const = default;
};
