#pragma once
// The map control as routing and the route calculation drawer call it: the blocked links it
// highlights, its drawing, its finished bitmap, its view and its listeners. The map
// renderer implements it above the engine.
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/IntfPtr.h"

// The map renderer's drawing context: routing only passes it on to the listeners.
class IDrawingContext;
class IRouteDrawingSurface;
class IExternalSymbolPainter;
struct ScreenPoint;
struct ScreenRect;
struct GeoPoint;

class IMapControl {
public:
    // Told at the end of each drawing pass, with the drawing context as the argument (whole:
    // an int cannot hold a pointer here).
    using MapListeners = EventSource<IDrawingContext*>;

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
    virtual quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int width, int height) = 0;
    virtual MapListeners& GetMapListeners() = 0;

    // The GUI's and the core's view of the main map. Follow modes: 0 browse, 1 follow,
    // 2 follow with automatic zoom; orientation modes: 0 free, 1 north up, 2 heading up.
    // An unknown mode is stored as 0 and leaves the controllers as they are.
    [[nodiscard]] virtual bool Init(int width, int height, IExternalSymbolPainter* painter) = 0;
    [[nodiscard]] virtual bool Resize(int width, int height) = 0;
    virtual void SetFollowMode(int mode) = 0;
    virtual int GetFollowMode() = 0;
    virtual void SetOrientationMode(int mode) = 0;
    virtual int GetOrientationMode() = 0;
    virtual void SetScale(double metresPerPixel) = 0;
    virtual double GetScale() = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void SetRotation(double degrees) = 0;
    virtual double GetRotation() = 0;
    virtual void ShowArea(const GeoRect& area) = 0;
    // A drag rectangle; dragged towards the upper left it zooms out around its centre.
    virtual void ZoomToScreenRect(const ScreenRect& rect) = 0;
    virtual void CenterOnScreenPoint(ScreenPoint point) = 0;
    // Repeated taps at one point and scale answer the same target without a new search.
    virtual ITargetPtr GetTargetAt(const GeoPoint& point) = 0;
    virtual IMapElementPtr FindElementAt(const GeoPoint& point) = 0;
    virtual void SetTrafficDisplay(bool on) = 0;
    virtual bool IsTrafficDisplayed() = 0;
    virtual void SetRouteManager(IRouteManagerPtr manager) = 0;
    virtual void RebuildRouteDisplay(bool clear) = 0;
    // False without routes to show.
    virtual bool ShowRouteOverview(bool wholeRoute, const ScreenRect* screen) = 0;
    // requestKind 1 to 6 selects what of the result is highlighted.
    virtual void ShowSearchResult(const GeoResultPtr& result, int requestKind) = 0;
    // Categories are POI category results (kinds 13 and 14); others are skipped.
    virtual void SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) = 0;
    virtual void SetNightMode(bool night) = 0;
    virtual bool IsNightMode() = 0;
    // Null selects the map's default style.
    virtual void SetStyleName(const wchar_t* name) = 0;
    virtual void SuspendDrawing(bool suspend) = 0;
};
