#include "libs/hwabstraction/HardwareKeyMap.h"

#include "libs/hwabstraction/HwLibrary.h"

inline namespace hwzorvat {

bool SetHardwareKeyMap(const std::map<uint32_t, eHardwareKey>& map) {
    if (map.empty()) return false;
    const std::shared_ptr<hwabstraction::HwLibrary> library = hwabstraction::HwLibrary::Instance();
    hwabstraction::KeyWindow* keys = library->Keys();
    return keys && keys->SetKeyMap(map);
}

}  // namespace hwzorvat
