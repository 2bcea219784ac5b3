#pragma once
// Which part of the junction pictures the GUI shows: the top-left corners, in the picture
// set's coordinates, of the shown part of the pictures and of the extra picture, and the
// colour used when there is no background picture.
#include <cstdint>

struct JunctionLayout {
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t secondOriginX = 0;
    int32_t secondOriginY = 0;
    // 0x00RRGGBB, unlike the styles.
    uint32_t backgroundColor = 0;

    bool operator==(const JunctionLayout&) const = default;
};
