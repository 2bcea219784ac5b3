#pragma once
// The map from the device's raw key codes to key functions.
#include <cstdint>
#include <map>

#include "foundation/components/eHardwareKey.h"
#include "libs/hwabstraction/HwZorvatApi.h"

inline namespace hwzorvat {

// False for an empty map (the current one stays). Otherwise the hot keys of the current
// map are given up, the library keeps a copy of this one and takes a hot key for each of
// its raw codes, and true comes back once that is done. A raw code that cannot be taken
// is reported in a message box; it stays in the map. From then on each key press (not the
// release) reaches the key listeners as its mapped function, or KeyFunctionNone for a
// code without an entry.
HW_ZORVAT_API bool SetHardwareKeyMap(const std::map<uint32_t, eHardwareKey>& map);

}  // namespace hwzorvat
