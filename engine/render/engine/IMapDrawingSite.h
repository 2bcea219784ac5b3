#pragma once
// What the map drawing engine asks of the component that owns it (the map control): its
// highlights inside each frame, the route's place in the drawing order, the current
// position and the view settings, and the news that a frame is ready.
#include <cstdint>
#include <memory>

class IDrawingContext;
class MapViewSettings;
struct PositionInfo;

class IMapDrawingSite {
public:
    virtual ~IMapDrawingSite() = default;
    // While true the route is drawn after each line class, otherwise before it.
    virtual bool IsRouteOnTop() = 0;
    virtual void OnBeginClass(IDrawingContext* context, uint32_t shapeClass, uint32_t drawClass) = 0;
    virtual int OnEndClass(IDrawingContext* context, uint32_t shapeClass, uint32_t drawClass) = 0;
    virtual int OnEndDraw(IDrawingContext* context) = 0;
    // Called on the drawing thread, with no engine lock held.
    virtual void OnFrameReady() = 0;
    // True for a valid fix.
    virtual bool GetCurrentPosition(PositionInfo& out) = 0;
    // A snapshot: the GUI thread replaces the settings while the drawing thread reads them.
    virtual std::shared_ptr<const MapViewSettings> GetViewSettings() = 0;
};
