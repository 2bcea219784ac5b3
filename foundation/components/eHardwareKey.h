#pragma once
// Key functions of the device's hardware keys, as the hardware library reports them. The
// settings file names 0 to 21; 22 and 23 are the library's own two device buttons.
#include <cstdint>

enum eHardwareKey : uint32_t {
    HK_UP = 0,
    HK_DOWN = 1,
    HK_RIGHT = 2,
    HK_LEFT = 3,
    HK_RETURN = 4,
    HK_BACK = 5,
    HK_ZOOMIN = 6,
    HK_ZOOMOUT = 7,
    HK_SETTINGS = 8,
    HK_DESTINATION = 9,
    HK_LOUDER = 10,
    HK_QUIETER = 11,
    HK_MUTE = 12,
    HK_INFO = 13,
    HK_DARKER = 14,
    HK_BRIGHTER = 15,
    HK_HOME = 16,
    HK_EXIT = 17,
    HK_SUSPEND = 18,
    HK_ROUTE = 19,
    HK_SCREENLOCK_ON = 20,
    HK_SCREENLOCK_OFF = 21,
    HK_DEVICE_BUTTON_1 = 22,
    HK_DEVICE_BUTTON_2 = 23,
    // No key: an unknown name, or a raw code without a map entry.
    KeyFunctionNone = 24,
};
static_assert(sizeof(eHardwareKey) == 4);
