#pragma once
// The map control as routing and the route calculation drawer call it: the blocked links it
// highlights, its drawing, its finished bitmap, its view and its listeners. The map
// renderer implements it above the engine.
#include <vector>

#include "engine/routing/events/EventSource.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class IDrawingSurface;
struct ScreenRect;

class IMapControl {
public:
    // Told at the end of each drawing pass, with the drawing context as the argument.
    using MapListeners = EventSource<int>;

    virtual ~IMapControl() = default;
    // Replaces the highlighted links; an empty list clears them.
    virtual void SetHighlightedElements(const std::vector<RouteBlockEntry>& links) = 0;
    // immediate: one frame at once on the caller's thread; otherwise the drawing thread is woken.
    virtual void Redraw(bool immediate) = 0;
    // Enters the bitmap lock and hands out the finished bitmap (empty when there is none);
    // UnlockMapBitmap leaves the lock.
    virtual IBitmapContextFPtr LockMapBitmap() = 0;
    virtual void UnlockMapBitmap() = 0;
    // Degrees; all zero without a view.
    virtual GeoRect GetVisibleArea() = 0;
    // Shows the area inside the screen rectangle, or the whole view when there is none.
    virtual bool ShowAreaInScreenRect(const GeoRect& area, const ScreenRect* screen) = 0;
    // A surface with the view's projection of this moment; empty when a size is 0.
    virtual quor::IntfPtr<IDrawingSurface> CreateDrawingSurface(int width, int height) = 0;
    virtual MapListeners& GetMapListeners() = 0;
};
