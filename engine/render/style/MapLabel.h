#pragma once
// One placed or candidate map label: its box, rank, font, colours and text.
#include <cstdint>
#include <string>

#include "engine/render/canvas/LabelBox.h"
#include "platform/gdi/GdiTypes.h"

class IShieldDrawer;

// Flag bit of a boxed label (a road-number shield).
constexpr uint32_t kLabelBoxed = 1;

struct MapLabel {
    LabelBox box;
    uint32_t flags = 0;
    uint32_t priority = 0;  // smaller ranks higher
    int32_t fontNumber = 0;
    uint32_t textColour = 0;
    uint32_t haloColour = 0;
    uint32_t boxColour = 0;
    uint32_t boxTextColour = 0;
    IShieldDrawer* shieldDrawer = nullptr;  // not owned
    platform::gdi::Point textOffset;       // pixels, for plain labels
    std::wstring text;
};
