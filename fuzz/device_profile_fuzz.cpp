// The simulated device's profile comes from a file of the device root: no bytes may crash
// its reader, and a refused text leaves the profile as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/drivers/DeviceProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::DeviceProfile profile = platform::DeviceProfile::Make(7, 0);
    std::string error;
    if (!platform::ParseDeviceProfile(std::string_view(reinterpret_cast<const char*>(data), size), profile, error) &&
        profile.deviceType != 7) {
        std::abort();
    }
    return 0;
}
