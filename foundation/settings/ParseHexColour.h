#pragma once
// Colours stored in the settings as text.
#include <cstdint>
#include <string_view>

// "RRGGBB": the pairs of hexadecimal digits go to the low, middle and high byte of value.
// False (value unchanged) unless the text has 6 characters and every pair scans.
[[nodiscard]] bool ParseHexColour(std::wstring_view text, int32_t& value);
