#pragma once
// The map screen's manager of the map control, as the route calculation drawer calls it.
// The application shell implements it.
class MapControlListener;
struct ScreenRect;

class IMapControlManager {
public:
    virtual ~IMapControlManager() = default;
    // The on-screen map rectangle; false when the screen has none.
    [[nodiscard]] virtual bool GetVisibleArea(ScreenRect& out) = 0;
    // Stops and restarts the view updater's map drawing.
    virtual void SuspendMapDrawing() = 0;
    virtual void ResumeMapDrawing() = 0;
    // The map filler commands queue a redraw of the map control.
    virtual void OnMapViewChanged() = 0;
    // The listener that draws on the map at the map control's event; null when there is none.
    virtual MapControlListener* GetMapControlListener() = 0;
};
