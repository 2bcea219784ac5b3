#pragma once
// The sign colours of a traffic message, by its country and road class, from the
// application settings. The texts are settings, but the country comes with the received
// message: only a text that is one hexadecimal number counts.
#include <cstdint>
#include <string_view>

class SettingsStore;

struct SignPostColours {
    static constexpr uint32_t kDefaultForeground = 0xFFFFFF;
    static constexpr uint32_t kDefaultBackground = 0x000000;

    uint32_t foreground = kDefaultForeground;
    uint32_t background = kDefaultBackground;
};

// Hexadecimal digits, optionally after "0x" or "0X", at most 8 of them; nothing before or
// after. False (value unchanged) for anything else.
[[nodiscard]] bool ParseHexNumber(std::wstring_view text, uint32_t& value);

// Road classes 0 (highway), 1 (main road) and 2 (basic) have keys; any other class, a
// missing store, or a pair of which one is missing or does not parse gives the defaults
// for both.
SignPostColours ReadSignPostColours(SettingsStore* store, int countryId, int roadClass);
