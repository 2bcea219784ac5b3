#pragma once
// The library's lifetime as the program controls it.
#include "libs/hwabstraction/HwZorvatApi.h"

inline namespace hwzorvat {

// Destroys the library's instance (threads stopped, drivers closed). The next call into
// the library makes a new one, reading the device information driver again.
HW_ZORVAT_API void FreeDLL();

}  // namespace hwzorvat
