#pragma once
// The map's enlarge menu: the view, day or night, a route block and where guidance stands.
#include <array>
#include <cstdint>

#include "app/shell/CFormatter.h"

struct EnlargeMenuState : FormatterRecord {
    // 0 while the map shows the perspective view, else 1.
    int32_t planView = 1;
    int32_t nightMode = 0;
    // 0 while the last calculation's block of the route ahead is in force, else 1.
    int32_t notBlocked = 1;
    // With guidance: 0, 0, the current target is the plan's last, the controller has no
    // current route. Without guidance all four are 1.
    std::array<uint8_t, 4> guidance{1, 1, 1, 1};
};

class CEnlargeMenuFormatter : public CFormatter {
public:
    // True (false for another record).
    bool GetData(FormatterRecord& record) override;
};
