/*
 * Keeps the one display configuration of the process behind a mutex, handing out and taking in
 * whole copies so that no caller sees half of a change, and checks whether a configuration is one
 * a device could have.
 */
#include "platform/display/DisplayConfig.h"

#include <mutex>

namespace platform::display {
namespace {

std::mutex& ConfigMutex() {
    static std::mutex m;
    return m;
}
DisplayConfig& Config() {
    static DisplayConfig c;
    return c;
}

}  // namespace

bool DisplayConfig::IsSupported() const {
    // Width and height count as a pair: 480x272 passes, 480x240 does not, though each number
    // occurs in the list.
    const bool size = (width == 480 && height == 272) || (width == 320 && height == 240) ||
                      (width == 240 && height == 320);
    const bool depth = bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    return size && depth && scale >= 1 && scale <= 8 && logPixels > 0;
}

DisplayConfig CurrentDisplayConfig() {
    std::lock_guard<std::mutex> lock(ConfigMutex());
    return Config();
}

void SetCurrentDisplayConfig(const DisplayConfig& config) {
    std::lock_guard<std::mutex> lock(ConfigMutex());
    Config() = config;
}

}  // namespace platform::display
