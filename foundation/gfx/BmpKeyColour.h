#pragma once
// BMP pictures carry no alpha channel: their transparent pixels have this key colour
// (0xRRGGBB), as the icon painter writes them.
#include <cstdint>

inline constexpr uint32_t kBmpKeyColour = 0x808000;
