#pragma once
// The picture under a road-number shield's text (an icon style of the style sheet), drawn
// centred on a pixel of the layer.
#include "platform/gdi/GdiTypes.h"

class ILabelLayer;

class IShieldDrawer {
public:
    virtual ~IShieldDrawer() = default;
    virtual void DrawAt(ILabelLayer& layer, platform::gdi::Point pixel) = 0;
};
