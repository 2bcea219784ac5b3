#pragma once
// One place record in the widest layout: code, name (at most 15 characters and a zero),
// id and bounding rectangle. Narrower layouts leave code 0 and id -1.
#include <cstddef>
#include <cstdint>

struct PlaceImage {
    static constexpr size_t kNameSize = 16;
    uint16_t code = 0;
    char name[kNameSize] = {};
    int32_t id = -1;
    int32_t rect[4] = {};
};
