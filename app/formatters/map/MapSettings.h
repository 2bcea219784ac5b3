#pragma once
// The map screen's reads of the user settings: the value, or the fallback when the key or
// the store is missing. The integer read is the device commands' one.
#include <cstdint>

#include "app/formatters/device/DeviceComponents.h"

bool UserSettingBool(const wchar_t* key, bool fallback);
