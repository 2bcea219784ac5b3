#pragma once
// The drawing operations of the map renderer's drawing context that routing's pictures use.
// Points are in hundredths of a pixel.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"

class IDrawingContext;

// The map renderer's canvas declares the same alias, so both headers may meet in one file.
using ViewPoint = ScreenPoint;

class IRouteDrawingContext {
public:
    virtual ~IRouteDrawingContext() = default;
    virtual bool SetLineColor(uint32_t colour) = 0;
    // Pixels.
    virtual bool SetLineWidth(int32_t width) = 0;
    virtual bool DrawPolyline(const ViewPoint* points, int32_t count, int32_t flags) = 0;
    // The image stretched to width x height pixels, centred at the point.
    virtual bool DrawBitmapScaled(const ViewPoint& centre, const IBitmapContextFPtr& image, int32_t width,
                                  int32_t height, int32_t mode) = 0;
    // With the view's projection; false when the point has no place on the screen.
    [[nodiscard]] virtual bool ProjectPoint(const GeoPoint& point, ViewPoint& out) = 0;
    // The renderer's own context behind these operations, for drawers above the engine that
    // draw with the whole canvas; routing only passes it on. Null when there is none.
    virtual IDrawingContext* GetRendererContext() = 0;
};
