#pragma once
// The street at a position, as a position object answers it.
#include <cstdint>
#include <string>

struct PositionStreetInfo {
    std::wstring name;
    std::wstring numberText;
    std::wstring areaText;
    int32_t value = 0;
    int32_t roadClass = -1;
};
