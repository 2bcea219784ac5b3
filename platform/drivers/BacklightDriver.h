#pragma once
// The backlight driver "PWM1:". Each level and mode goes in as one 32-bit input.
#include <cstdint>

namespace platform {

inline constexpr wchar_t kBacklightDriverName[] = L"PWM1:";

// 16-byte position record in, one byte out: non-zero by day, zero by night.
constexpr uint32_t kBacklightDayNight = 4;
// 0: the program sets the level, 1: the driver follows day and night itself.
constexpr uint32_t kBacklightSetMode = 32770;
constexpr uint32_t kBacklightSetDayLevel = 32771;
constexpr uint32_t kBacklightSetNightLevel = 32772;
// Two 32-bit inputs: percent 0..100, fade.
constexpr uint32_t kBacklightSetBrightness = 32773;

constexpr uint32_t kDayNightRequestSize = 16;

}  // namespace platform
