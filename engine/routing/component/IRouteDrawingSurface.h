#pragma once
// A layer for drawing over the main map with the main view's projection, as the map
// renderer hands it out: Lock holds the drawing engine until Unlock, EndDraw transfers
// what was drawn into a bitmap.
#include "foundation/gfx/Forward.h"

class IRouteDrawingContext;

class IRouteDrawingSurface {
public:
    virtual ~IRouteDrawingSurface() = default;
    [[nodiscard]] virtual bool EndDraw(IBitmapContext& target) = 0;
    // Null when the surface has nothing to draw on.
    virtual IRouteDrawingContext* Lock() = 0;
    virtual void Unlock() = 0;
};
