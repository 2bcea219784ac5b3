#pragma once
// Reads the simulated device from a text file: one "[Device]" section of "Key=Value"
// lines; ";" starts a comment line.
//   Type=2              (the device type the information driver reports)
//   Bluetooth=1         (0 or 1: feature bit 0)
//   PositionSensor=1    (0 or 1: feature bit 1)
//   TMC=1               (0 or 1: feature bit 7)
// Missing keys are 0. The record carries the backlight mark, as the demo device's does.
#include <string>
#include <string_view>

#include "platform/drivers/DeviceInfoDriver.h"

namespace platform {

// False with a message naming the line for anything the format does not allow; the
// profile is then left as it was.
[[nodiscard]] bool ParseDeviceProfile(std::string_view text, DeviceProfile& profile, std::string& error);
[[nodiscard]] bool LoadDeviceProfile(const std::string& path, DeviceProfile& profile, std::string& error);

}  // namespace platform
