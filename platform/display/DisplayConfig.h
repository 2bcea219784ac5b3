#pragma once
// The screen the program sees: its size and depth, its logical pixels per inch, how much
// a host window magnifies it and the double-click time.
#include <cstdint>

namespace platform::display {

struct DisplayConfig {
    int32_t width = 480;
    int32_t height = 272;
    int32_t bitsPerPixel = 16;  // 16, 24 or 32
    int32_t logPixels = 96;
    int32_t scale = 1;
    uint32_t doubleClickMs = 500;

    // The sizes and depths a device screen comes in.
    bool IsSupported() const;
};

// The configuration of the running display (what GetDeviceCaps answers).
DisplayConfig CurrentDisplayConfig();
void SetCurrentDisplayConfig(const DisplayConfig& config);

}  // namespace platform::display
