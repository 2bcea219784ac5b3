#pragma once
// The display backlight, through the backlight driver "PWM1:".
#include "libs/hwabstraction/HwZorvatApi.h"

inline namespace hwzorvat {

// Sets the backlight to `percent` (0..100); `fade` is handed to the driver as it is.
// False above 100 (nothing is sent) or when the driver cannot be reached.
[[nodiscard]] HW_ZORVAT_API bool SetBrightness(unsigned percent, unsigned fade);

}  // namespace hwzorvat
