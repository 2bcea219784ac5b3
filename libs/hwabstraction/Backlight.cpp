#include "libs/hwabstraction/Backlight.h"

#include <cstdint>

#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/StreamDriver.h"

namespace {
constexpr unsigned kMaxBrightness = 100;
}  // namespace

inline namespace hwzorvat {

bool SetBrightness(unsigned percent, unsigned fade) {
    if (percent > kMaxBrightness) return false;
    auto driver = platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
    if (!driver) return false;
    const uint32_t input[2] = {percent, fade};
    return driver->IoControl(platform::kBacklightSetBrightness, input, sizeof input, nullptr, 0);
}

}  // namespace hwzorvat
