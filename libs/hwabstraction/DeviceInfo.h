#pragma once
// What the device is and has, as the device information driver reported it at start.
#include <cstdint>

#include "libs/hwabstraction/HwZorvatApi.h"

constexpr uint32_t kProcessorInfoSize = 580;

// The device's processor record; the program reads only the 16-bit value at byte 576.
struct _PROCESSOR_INFO {
    uint8_t bytes[kProcessorInfoSize];
};
static_assert(sizeof(_PROCESSOR_INFO) == kProcessorInfoSize);

inline namespace hwzorvat {

// The device model code; 65535 when the device could not be identified.
HW_ZORVAT_API unsigned GetDeviceType();
HW_ZORVAT_API bool HasBluetooth();
// Feature bit 7, or device type 1 (whose receiver has TMC built in).
HW_ZORVAT_API bool HasTMC();
HW_ZORVAT_API bool HasPosSensor();
// Fills all 580 bytes; false (record cleared) for a null record or an unidentified device.
[[nodiscard]] HW_ZORVAT_API bool GetProcessorInfo(_PROCESSOR_INFO* info);

}  // namespace hwzorvat
