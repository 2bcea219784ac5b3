#pragma once
// The device's wave-out volume cell: one level 0..0xFFFF for the process, as the sound
// output reads it.
#include <cstdint>

namespace platform {

constexpr uint16_t kMaxDeviceVolume = 0xFFFF;

void SetDeviceVolume(uint16_t level);
uint16_t GetDeviceVolume();

}  // namespace platform
