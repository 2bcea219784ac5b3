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
// On a 64-bit build the record's last field cannot hold the address of the fix's four
// 16-bit time values (month, day, hour, minute, UTC): it holds their offset in the same
// buffer, and the whole request is 24 bytes with the time block at 16.
constexpr uint32_t kDayNightTimeOffset = 16;
constexpr uint32_t kDayNightTimeValues = 4;
constexpr uint32_t kDayNightRequestWithTimeSize = kDayNightTimeOffset + kDayNightTimeValues * 2;

}  // namespace platform
