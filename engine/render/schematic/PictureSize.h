#pragma once
// The size of a guidance picture in pixels, as the GUI asks for it.
#include <cstdint>

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const PictureSize&) const = default;
};
