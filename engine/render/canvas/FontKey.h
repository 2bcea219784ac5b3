#pragma once
// A font of the map: its number in the font registry and its angle in tenths of a degree
// (escapement and orientation). Ordered by angle, then number; the owner is not compared.
#include <cstdint>

class FontCache;

struct FontKey {
    int32_t fontNumber = 0;
    int32_t angle = 0;
    const FontCache* owner = nullptr;

    bool operator<(const FontKey& other) const {
        return angle != other.angle ? angle < other.angle : fontNumber < other.fontNumber;
    }
};
