#pragma once
// What label painting needs of the map layer it paints into.
#include "platform/gdi/GdiTypes.h"

class ILabelLayer {
public:
    virtual ~ILabelLayer() = default;
    virtual platform::gdi::HDC GetDeviceContext() = 0;
};
